// SPDX-License-Identifier: GPL-3.0-or-later
// The studio's own folders are named after its application id; what version
// 0.1.0 left in the folders it used is carried over, never lost.
#include "app_fixture.hpp"
#include "qtest_suites.hpp"
#include "session/studio_recovery.hpp"
#include "shell/app_identity.hpp"
#include "shell/commands.hpp"
#include "shell/studio_recent.hpp"

#include <QMenu>
#include <QSettings>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

// Points an environment variable at a folder for as long as it lives.
class EnvFolder {
public:
    EnvFolder(const char* name, const std::filesystem::path& folder) : name_(name), old_(qgetenv(name)) {
        qputenv(name, QByteArray::fromStdString(folder.string()));
    }
    ~EnvFolder() { qputenv(name_, old_); }

private:
    const char* name_;
    QByteArray old_;
};

}  // namespace

class AppFoldersTest : public QObject {
    Q_OBJECT
    TempHome home;
    kavra::test::TempDir config;
    kavra::test::TempDir data;

private slots:
    void initTestCase() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, text_of(config.path())); }

    void recent_packs_are_kept_in_the_folder_named_after_the_id() {
        const auto pack = write_pack(home.dir, "p.json", R"({"name": "P", "teams": []})");
        RecentPacks::add(pack);
        QVERIFY(std::filesystem::is_regular_file(config / "org.kavra.ModStudio" / "settings.ini"));
        QVERIFY(!std::filesystem::exists(config / "KAVRA"));
        QCOMPARE(RecentPacks::paths(), std::vector{pack});
    }

    void recent_packs_of_version_0_1_0_show_until_cleared() {
        std::filesystem::remove_all(config / "org.kavra.ModStudio");
        const auto first = write_pack(home.dir, "first.json", R"({"name": "First", "teams": []})");
        const auto second = write_pack(home.dir, "second.json", R"({"name": "Second", "teams": []})");
        {
            QSettings earlier(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KAVRA"),
                              QStringLiteral("KAVRA Mod Studio"));
            earlier.setValue(QStringLiteral("recent_packs"), QStringList{text_of(first), text_of(second)});
        }
        QVERIFY(std::filesystem::is_regular_file(config / "KAVRA" / "KAVRA Mod Studio.ini"));
        QCOMPARE(RecentPacks::paths(), (std::vector{first, second}));
        // Opening a pack carries the list over into the studio's own file.
        Window w;
        w->open_pack(second);
        QCOMPARE(RecentPacks::paths(), (std::vector{second, first}));
        // Clear empties the list for good: the earlier file does not come back.
        RecentPacks::clear();
        QVERIFY(RecentPacks::paths().empty());
        Window again;
        emit again->recent_menu()->aboutToShow();
        QStringList shown;
        for (QAction* a : again->recent_menu()->actions())
            if (!a->isSeparator()) shown << without_mnemonic(a->text());
        QCOMPARE(shown, QStringList{QStringLiteral("Clear")});
    }

    void recovery_copies_go_to_the_folder_named_after_the_id() {
        EnvFolder xdg("XDG_DATA_HOME", data.path());
        const std::filesystem::path folder = data / "org.kavra.ModStudio" / "recovery";
        QCOMPARE(recovery_folder(), folder);
        // The window's copies go there when no test folder is set.
        Window w;
        QCOMPARE(w->recovery().own_file().parent_path(), folder);
    }

    void recovery_copies_left_by_version_0_1_0_move_to_the_new_folder() {
        const kavra::test::TempDir scratch;
        EnvFolder xdg("XDG_DATA_HOME", scratch.path());
        const std::filesystem::path earlier = scratch / "KAVRA Mod Studio" / "recovery";
        kavra::test::write_file(earlier / "copy.json", "{\"name\": \"unsaved\"}");
        const std::filesystem::path folder = recovery_folder();
        QCOMPARE(folder, scratch / "org.kavra.ModStudio" / "recovery");
        QCOMPARE(kavra::test::read_file(folder / "copy.json"), std::string("{\"name\": \"unsaved\"}"));
        QVERIFY(!std::filesystem::exists(earlier));

        // Once the new folder exists, a later earlier folder is left alone.
        kavra::test::write_file(earlier / "other.json", "{}");
        QCOMPARE(recovery_folder(), folder);
        QVERIFY(std::filesystem::exists(earlier / "other.json"));
        QVERIFY(!std::filesystem::exists(folder / "other.json"));
    }
};

KAVRA_QTEST(AppFoldersTest)
#include "tst_app_folders.moc"
