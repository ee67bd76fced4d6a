// SPDX-License-Identifier: GPL-3.0-or-later
// The panes need nothing of the main window: every kind of pane builds on a
// host that is a plain object, and what the user does in a pane reaches that
// host (a recorded step, a relabelled tree item, the commands of its buttons).
#include "qtest_suites.hpp"
#include "scripted_dialogs.hpp"
#include "test_support.hpp"

#include "navigation/command_search.hpp"
#include "panes/form_builder.hpp"
#include "panes/pane_host.hpp"
#include "panes/panes.hpp"
#include "session/document_session.hpp"
#include "shell/style.hpp"

#include "pack/model.hpp"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace kavra;
using namespace kavra::app;

namespace {

// A host that records what the panes ask of it.
class RecordingHost : public PaneHost {
public:
    // The change callback holds a pointer to this host, so a host has to stay at one address while
    // its session lives.
    RecordingHost() : forms_(session_) {
        session_.set_on_change([this] { calls << QStringLiteral("changed"); });
    }

    // A new, empty pane for `iid`, built as the window builds it.
    void build(const std::string& iid) {
        editor_ = std::make_unique<QWidget>();
        panel_grid(editor_.get(), 16);
        selection_ = iid;
        build_pane(*this, iid);
    }

    DocumentSession& session() override { return session_; }
    Json& pack() override { return session_.pack(); }
    pack::Document& document() override { return session_.document(); }
    const std::optional<std::filesystem::path>& path() const override { return session_.path(); }
    FormBuilder& forms() override { return forms_; }
    Dialogs& dialogs() override { return dialogs_; }
    QWidget* editor() const override { return editor_.get(); }
    std::string selection() const override { return selection_; }

    // A pane that edits the pack directly comes this way. An edit made through the session logs
    // "changed" instead, and the typing test tells the two apart by these entries.
    void mark_dirty() override {
        session_.record_direct_changes();
        calls << QStringLiteral("mark_dirty");
    }
    // The flag is dropped, and a call without an item logs "refresh_tree " with nothing after the
    // space.
    void refresh_tree(bool, const std::optional<std::string>& iid) override {
        calls << QStringLiteral("refresh_tree %1").arg(QString::fromStdString(iid.value_or("")));
    }
    void show_item(const std::string& iid) override {
        calls << QStringLiteral("show_item %1").arg(QString::fromStdString(iid));
    }
    // Both values go into one arg() call, so a label that itself contains "%1" is logged as typed.
    void relabel(const std::string& iid, const std::string& label) override {
        calls << QStringLiteral("relabel %1 %2").arg(QString::fromStdString(iid), QString::fromStdString(label));
    }
    void set_status(const QString& text) override { calls << QStringLiteral("status ") + text; }
    void schedule_live_check() override { calls << QStringLiteral("live_check"); }
    // Logs only whether a workspace was passed; the pointer is not kept.
    void show_workspace(StadiumWorkspace* workspace) override {
        calls << (workspace ? QStringLiteral("workspace") : QStringLiteral("no workspace"));
    }
    // This host has no cartridge, so panes must build without its data, and an import reports that
    // no team was added.
    const cartridge::Image* cartridge_bytes(bool) override { return nullptr; }
    std::optional<std::size_t> import_team(int) override { return std::nullopt; }
    void on_add_team(bool) override { calls << QStringLiteral("add_team"); }
    void on_add_stadium() override { calls << QStringLiteral("add_stadium"); }
    void on_test_stadium(int index) override { calls << QStringLiteral("test_stadium %1").arg(index); }
    void on_stop_test() override { calls << QStringLiteral("stop_test"); }
    // A command button runs the named command of the table.
    void bind_command_button(QAbstractButton* button, CommandId id) override {
        // The label and the logged entry come from the same command text: a button reading "Stop
        // test" logs "run Stop test".
        button->setText(command_text(command(id)));
        // With the button as context, the connection ends when a rebuilt pane deletes it.
        QObject::connect(button, &QAbstractButton::clicked, button, [this, id] { calls << QStringLiteral("run ") + command_text(command(id)); });
    }
    void on_export() override { calls << QStringLiteral("export"); }

    // Declared ahead of the session, so it is still there for a change reported while the other
    // members are destroyed.
    QStringList calls;

private:
    // Must stay above the form builder, which takes a reference to it: members are initialised in
    // the order they are declared.
    DocumentSession session_;
    FormBuilder forms_;
    testing::ScriptedDialogs dialogs_;
    // Declared after the session, forms and dialogs, so the pane's widgets are destroyed before
    // the objects they may use.
    std::unique_ptr<QWidget> editor_;
    std::string selection_;
};

// One team and one stadium, so index 0 is the only valid one in the ids the tests use. Both start
// from the model's own new entries, which leaves a pane nothing to fill in.
Json small_pack() {
    Json pack = parse_json(R"({"name": "Host Cup", "stadium_count": 11})");
    pack["teams"] = Json::array({pack::new_team()});
    pack["teams"][0]["name"] = "Rovers";
    pack["stadiums"] = Json::array({pack::new_stadium()});
    return pack;
}

}  // namespace

class PaneHostTest : public QObject {
    Q_OBJECT

private slots:
    void every_kind_of_pane_builds_on_a_host_that_is_not_the_window() {
        const char* const ids[] = {"pack", "teams", "team:0", "player:0:0", "stadiums", "stadium:0"};
        for (const char* iid : ids) {
            RecordingHost host;
            // The pack goes in before the pane is built, since the pane shows what the session
            // holds at that moment.
            host.session().replace(small_pack());
            host.build(iid);
            QVERIFY2(!host.editor()->findChildren<QWidget*>().isEmpty(), iid);
            // Building the pane of a complete pack changes nothing in it.
            QVERIFY2(!host.document().dirty(), iid);
            QCOMPARE(host.document().undo_steps(), std::size_t{0});
        }
    }

    void typing_in_a_pane_records_the_step_and_relabels_the_tree_through_the_host() {
        RecordingHost host;
        host.session().replace(small_pack());
        host.build("team:0");
        auto* name = host.editor()->findChild<QLineEdit*>(QStringLiteral("name"));
        QVERIFY(name);
        // Without the selection, the typed letters would be added to "Rovers" instead of replacing
        // it.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("United"));
        QCOMPARE(host.pack()["teams"][0]["name"], Json("United"));
        QVERIFY(host.document().dirty());
        // The field changed the pack through the session, which recorded one
        // named step and told the host; nothing had to compare the pack.
        QVERIFY(host.calls.contains(QStringLiteral("changed")));
        QVERIFY(!host.calls.contains(QStringLiteral("mark_dirty")));
        // Six keystrokes must merge into a single undo step.
        QCOMPARE(host.document().undo_steps(), std::size_t{1});
        QVERIFY2(host.document().undo_name().value_or("").ends_with("\u203a Name"), host.document().undo_name().value_or("").c_str());
        // filter() matches substrings, so labels logged for half-typed names such as "Uni" do not
        // count; only the complete name does, and it must appear once.
        QVERIFY2(host.calls.filter(QStringLiteral("relabel team:0 United")).size() == 1, qPrintable(host.calls.join('\n')));
    }

    void the_stadium_panes_buttons_are_the_hosts_commands() {
        RecordingHost host;
        host.session().replace(small_pack());
        host.build("stadium:0");
        QVERIFY(host.calls.contains(QStringLiteral("workspace")));
        // Each pair is a button's object name and the exact entry its click must log.
        for (const auto& [button, call] : {std::pair{"test_in_game", "run Test in game"}, std::pair{"stop_test", "run Stop test"},
                                           std::pair{"export_pack", "run Export portable pack"}}) {
            auto* b = host.editor()->findChild<QPushButton*>(QString::fromLatin1(button));
            QVERIFY2(b, button);
            // Drops what building the pane and earlier clicks logged, so the comparison below also
            // fails if one click causes a second call.
            host.calls.clear();
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(host.calls, QStringList{QString::fromLatin1(call)});
        }
    }
};

KAVRA_QTEST(PaneHostTest)
#include "tst_pane_host.moc"
