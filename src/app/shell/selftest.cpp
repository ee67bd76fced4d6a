// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/selftest.hpp"

#include "dialogs/dialogs.hpp"
#include "stadium/stadium_workspace.hpp"
#include "shell/studio.hpp"
#include "session/studio_recovery.hpp"
#include "tile_browser/tile_dialog.hpp"

#include "base/error.hpp"
#include "base/fs.hpp"
#include "base/json.hpp"
#include "base/raster.hpp"
#include "base/text.hpp"
#include "cartridge/cartridge.hpp"
#include "checker/validate_mod.hpp"
#include "pack/item_id.hpp"
#include "image/decode.hpp"
#include "image/qimage.hpp"
#include "knowledge/repo.hpp"
#include "pack/model.hpp"
#include "pack_export/export.hpp"
#include "preview/preview.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cstdio>
#include <memory>

namespace kavra::app {

namespace fs = std::filesystem;

namespace {

// Nobody is there to answer: file choices come back empty, questions are
// declined, and the error and warning boxes the window raises are kept for
// the report.
class UnattendedDialogs final : public Dialogs {
public:
    // Error and warning texts in the order they came; selftest reads the first and empties the
    // list.
    std::vector<std::string> raised;

    std::optional<fs::path> open_file(QWidget*, const QString&, const QStringList&, const QString&) override {
        return std::nullopt;
    }
    std::optional<fs::path> save_file(QWidget*, const QString&, const QString&, const QStringList&) override {
        return std::nullopt;
    }
    std::optional<fs::path> choose_folder(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QColor> choose_colour(QWidget*, const QColor&, const QString&) override { return std::nullopt; }
    void error(QWidget*, const QString& text) override { raised.push_back(text.toStdString()); }
    // Information boxes do not count as a failure, so their text is dropped.
    void info(QWidget*, const QString&) override {}
    void warning(QWidget*, const QString& text) override { raised.push_back(text.toStdString()); }
    bool ask_yes_no(QWidget*, const QString&) override { return false; }
    Answer ask_yes_no_cancel(QWidget*, const QString&) override { return Answer::cancel; }
};

// Where the steps have got to, for the description of an error that stops them.
struct Progress {
    int step = 0;
    std::string doing;
    std::string item;  // the tree item on show, when there is one

    // Clears the tree item too, so that an error in a later step is not blamed on a row shown in
    // an earlier one.
    void enter(int number, std::string what) {
        step = number;
        doing = std::move(what);
        item.clear();
    }
};

// What the window would have done between two user actions, without an event loop.
void process_events() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Studio drops an old pane with deleteLater, and processEvents alone does not carry out such
    // deletions while no event loop runs. Without this call the replaced panes would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Selects a tree item and builds its pane once.
void show_item(Studio& studio, QTreeWidgetItem* item) {
    {
        // The tree's selection signal itself leads to show_selected. Blocking it leaves the
        // explicit call below as the only build, which also works when the item was already
        // selected and no signal would come. The block ends before the pane is built.
        const QSignalBlocker quiet(studio.tree());
        studio.tree()->setCurrentItem(item);
    }
    studio.show_selected();
}

// Two teams and one stadium give the tree rows below both of its lists, so that the walk over the
// panes reaches entries as well as the headings.
Json built_in_pack() {
    Json pack = pack::new_pack();
    pack["teams"] = Json::array({pack::new_team(true), pack::new_team(false)});
    pack["stadiums"] = Json::array({pack::new_stadium(8)});
    return pack;
}

// Walks the tree depth first with its own stack and returns the number of rows shown. The stack
// holds plain item pointers, so the tree must not be rebuilt during the walk: clearing it would
// delete items still waiting.
int build_every_pane(Studio& studio, Progress& progress) {
    std::vector<QTreeWidgetItem*> stack;
    for (int i = 0; i < studio.tree()->topLevelItemCount(); ++i) stack.push_back(studio.tree()->topLevelItem(i));
    int built = 0;
    while (!stack.empty()) {
        QTreeWidgetItem* item = stack.back();
        stack.pop_back();
        for (int i = 0; i < item->childCount(); ++i) stack.push_back(item->child(i));
        // Recorded before the pane is built, so that an exception from the build leaves this
        // identifier for the report.
        progress.item = item->data(0, Qt::UserRole).toString().toStdString();
        show_item(studio, item);
        process_events();
        ++built;
    }
    progress.item.clear();
    return built;
}

// The twelve captured pictures: the pitch of every stock slot and the player
// of every appearance value.
std::vector<std::vector<std::string>> capture_names() {
    std::vector<std::vector<std::string>> names;
    for (int slot = 0; slot < 8; ++slot) names.push_back({"pitch", format("slot%d.png", slot)});
    // The values 0, 0x10, 0x20 and 0x30 give 00.png, 10.png, 20.png and 30.png; with the eight
    // slots that makes twelve.
    for (int appearance = 0; appearance <= 0x30; appearance += 0x10)
        names.push_back({"player", format("%02X.png", appearance)});
    return names;
}

void build_tile_window(Studio& studio) {
    auto* dialog = new TileDialog(studio);
    // Destroys the dialog on return, also when redraw throws, and so before the studio it refers
    // to.
    const std::unique_ptr<TileDialog> owned(dialog);
    dialog->hide();
    dialog->redraw();
}

// The stadium workflow on one authored profile, whose pane is on show.
void check_authored_stadium(Studio& studio) {
    // The studio has a workspace only while a stadium pane is on show, so the caller must have
    // selected the stadium first. The checks then go from valid to invalid and back, to show that
    // a refusal both comes and lifts.
    StadiumWorkspace* workspace = studio.stadium_workspace();
    if (!workspace) throw Error("The stadium pane has no workspace");
    if (!workspace->ready_for_test()) throw Error("Authored profile diagnostics failed");
    // A missing field makes at() throw, which ends the self-test with a failure like any other
    // error here.
    QLineEdit* length = workspace->widgets().variables.at("length_units");
    const QString remembered = length->text();
    length->setText(QStringLiteral("invalid"));
    process_events();
    if (workspace->ready_for_test()) throw Error("Invalid geometry was accepted");
    length->setText(remembered);
    process_events();
    if (!workspace->ready_for_test()) throw Error("The geometry put back after the invalid draft was refused");
    workspace->widgets().notebook->setCurrentWidget(workspace->widgets().artwork_tab);
    workspace->preview_scene();
    process_events();
    // A label without a picture means that the preview failed; the workspace's own status text
    // becomes the error message.
    if (workspace->widgets().scene_preview->pixmap().isNull()) throw Error(workspace->widgets().scene_status->text().toStdString());
}

int stadium_workflow(Studio& studio, const fs::path& pack_path, Progress& progress) {
    int counted = 0;
    // Looks the list up afresh on each call, because a pointer into the pack does not outlive a
    // replaced list. Gives nullptr when the list is absent or not an array.
    const auto stadium_list = [&studio]() -> const Json* {
        const Json* list = member(studio.pack(), "stadiums");
        return list && list->is_array() ? list : nullptr;
    };
    const Json* stadiums = stadium_list();
    for (std::size_t i = 0; stadiums && i < stadiums->size(); ++i) {
        // Skipped entries still use up an index, so identifiers match places in the pack: if only
        // the second stadium has a profile, the identifier is the one for index 1.
        if (!(*stadiums)[i].is_object() || !truthy_member((*stadiums)[i], "stadium_profile")) continue;
        const std::string iid = pack::ItemId::for_stadium(i).text();
        progress.item = iid;
        QTreeWidgetItem* item = studio.tree_item(iid);
        if (!item) throw Error("The tree has no item " + iid);
        show_item(studio, item);
        process_events();
        check_authored_stadium(studio);
        ++counted;
        stadiums = stadium_list();  // the pane may have replaced the list
    }
    progress.item.clear();
    // Without this a pack that has no authored profile would pass the step with nothing checked.
    if (counted == 0) throw Error("Supply an authored profile for the workflow check");

    // The folder and the export in it are removed on return; what counts is that export_pack
    // finishes without throwing.
    QTemporaryDir scratch(QDir::temp().filePath(QStringLiteral("kavra_gui_export_XXXXXX")));
    if (!scratch.isValid())
        throw Error("The temporary folder for the export cannot be made: " + scratch.errorString().toStdString());
    // Made absolute first because a bare file name such as "mod.json" has an empty parent path;
    // this way it gives the current folder.
    const fs::path source = fs::absolute(pack_path).parent_path();
    pack_export::export_pack(studio.pack(), source, fs::path(scratch.path().toStdString()) / "export");
    return counted;
}

void capture_window(Studio& studio, const fs::path& report_path) {
    fs::path picture = report_path;
    // += extends the file name itself, so "selftest.txt" becomes "selftest.txt.png"; /= would add
    // a path component instead.
    picture += ".png";
    image::write_png(picture, image::from_qimage(studio.grab().toImage()));
}

std::string where_label(const Studio& studio) { return studio.path() ? studio.path()->string() : "<selftest>"; }

fs::path pack_folder(const Studio& studio) {
    return studio.path() ? fs::absolute(*studio.path()).parent_path() : fs::current_path();
}

}  // namespace

// Runs the steps in order inside one try block. An exception ends the run and is reported with the
// step it came from, while missing tables or pictures only clear `passed` and let the later steps
// go on. The report is written in either case.
int selftest(const fs::path& report_path, const std::optional<fs::path>& pack_path,
             const std::optional<fs::path>& rom_path) {
    std::vector<std::string> lines;
    bool passed = true;
    Progress progress;

    // Recovery copies of the self-test's edits go to a folder of its own,
    // which goes with it.
    QTemporaryDir recovery_folder(QDir::temp().filePath(QStringLiteral("kavra_selftest_recovery_XXXXXX")));
    auto dialogs = std::make_shared<UnattendedDialogs>();
    std::unique_ptr<Studio> studio;
    // Turns a box the window raised into an exception. Only the first text is reported and the
    // rest are dropped. The first call follows step 5, so a box raised while the window was built
    // or the pack adopted is reported under that step.
    const auto raise_shown = [&] {
        if (dialogs->raised.empty()) return;
        const std::string shown = dialogs->raised.front();
        dialogs->raised.clear();
        throw Error("The editor reported: " + shown);
    };
    try {
        progress.enter(1, "building the main window");
        studio = std::make_unique<Studio>(dialogs);
        // Set before a pack is adopted, so that the self-test's pack stays out of the user's
        // recent list.
        studio->set_remember_recent(false);
        if (recovery_folder.isValid()) studio->recovery().use(fs::path(recovery_folder.path().toStdString()));

        if (rom_path) {
            progress.enter(2, "reading the cartridge dump " + rom_path->string());
            studio->use_cartridge(cartridge::load_rom(*rom_path), *rom_path);
        }

        progress.enter(3, pack_path ? "reading the pack " + pack_path->string() : "making the built-in pack");
        Json pack = pack_path ? pack::load(*pack_path) : built_in_pack();

        progress.enter(4, "adopting the pack");
        studio->adopt_pack(std::move(pack), pack_path);

        progress.enter(5, "building every pane");
        const int built = build_every_pane(*studio, progress);
        raise_shown();
        lines.push_back(format("panes built: %d", built));

        progress.enter(6, "loading the knowledge tables");
        const Json& knowledge = knowledge::load();
        // A table that is absent or of another type counts as 0, so it shows in the report instead
        // of stopping the run.
        const auto length = [&](const char* key) {
            const Json* list = member(knowledge, key);
            return list && (list->is_array() || list->is_object()) ? static_cast<int>(list->size()) : 0;
        };
        lines.push_back(format("formations: %d, team names: %d, stadiums: %d", length("formations"),
                               length("team_names"), length("stock_stadiums")));
        // Nine formations fail and ten pass. The run goes on, so the report can also name missing
        // pictures.
        if (length("formations") < 10) {
            passed = false;
            lines.push_back("the baked cartridge data is missing");
        }

        progress.enter(7, "looking up the captured pictures in " + preview::assets_dir().string());
        std::vector<std::string> missing;
        const auto captures = capture_names();
        // Only the file name is kept for the report, without its folder.
        for (const auto& parts : captures)
            if (!preview::_asset(parts)) missing.push_back(parts.back());
        // With two pictures missing this reads "captures loaded: 10 of 12".
        lines.push_back(format("captures loaded: %zu of %zu", captures.size() - missing.size(), captures.size()));
        if (!missing.empty()) {
            passed = false;
            std::string names;
            for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
            lines.push_back("missing: " + names);
        }

        progress.enter(8, "building the tile window");
        build_tile_window(*studio);
        raise_shown();
        lines.push_back("tile pane built");

        // The workflow and the window's picture need both a pack and a dump; with either one
        // absent, step 9 is left out.
        if (pack_path && rom_path) {
            progress.enter(9, "running the stadium workflow");
            const int counted = stadium_workflow(*studio, *pack_path, progress);
            raise_shown();
            lines.push_back(format("authored profiles: %d; invalid draft, compiled preview and portable export verified",
                                   counted));
            progress.enter(9, "capturing the window");
            capture_window(*studio, report_path);
        }

        progress.enter(10, "running the checker");
        prepare_checker();
        Report report;
        checker::validate_data(studio->pack(), report, pack_folder(*studio), where_label(*studio));
        // The checker's findings are only counted here: errors in the pack do not change `passed`.
        lines.push_back(
            format("checker ran: %zu error(s), %zu warning(s)", report.errors.size(), report.warnings.size()));
        studio.reset();
    } catch (const std::exception& e) {
        passed = false;
        lines.push_back(std::string("FAILED: ") + e.what());
        std::string where = format("  in step %d, %s", progress.step, progress.doing.c_str());
        if (!progress.item.empty()) where += "\n  on the tree item " + progress.item;
        lines.push_back(where);
    }
    // Does nothing after a full run, but destroys the window when an exception skipped the reset
    // above. The report is thus written only once the window is gone.
    studio.reset();

    // The verdict is known only now, yet it belongs on the report's first line.
    lines.insert(lines.begin(), std::string("KAVRA Mod Studio self-test: ") + (passed ? "ok" : "FAILED"));
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    // Outside the try block, so a failed write reaches the caller as an exception rather than as a
    // failed step.
    write_file_atomic(report_path, text);
    return passed ? 0 : 1;
}

int selftest_command(const std::vector<std::string>& arguments) {
    const fs::path report = arguments.size() > 0 ? fs::path(arguments[0]) : fs::path(SELFTEST_REPORT);
    // Arguments count by position, so a dump can be named only after a pack. An empty argument
    // still counts as given.
    const auto given = [&](std::size_t i) {
        return arguments.size() > i ? std::optional<fs::path>(arguments[i]) : std::nullopt;
    };
    try {
        return selftest(report, given(1), given(2));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kavra-mod-studio: the self-test report cannot be written: %s\n", e.what());
        // Differs from 1, which means that the report was written and tells of a failure.
        return 2;
    }
}

}  // namespace kavra::app
