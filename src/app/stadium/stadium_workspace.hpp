// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The authoring pane of one stadium's independent profile: the native pitch on
// a sheared canvas whose edges drag on the 32-unit grid, the seven geometry
// fields, and the artwork tab (create, recompile, attach, import into an
// upload slot, the decoded upload atlas and the compiled scene preview).
//
// The workspace owns no pack data. Everything lives in a StadiumDraft, which
// edits the pack through the edit history; after anything that can change the
// profile the workspace re-reads the draft (refresh), re-validates and tells
// its owner (on_change and the StadiumValidation signal).
#include "base/report.hpp"
#include "cartridge/cartridge.hpp"
#include "draft/canvas.hpp"
#include "draft/stadium_draft.hpp"
#include "geometry/scene.hpp"
#include "pack/history.hpp"
#include "profile/stadium_assets.hpp"
#include "profile/stadium_profile.hpp"
#include "shell/commands.hpp"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace kavra::app {

class Dialogs;
class StadiumCanvas;

// The widgets of a stadium workspace, made once when it is built.
struct StadiumWorkspaceWidgets {
    // The seven geometry text fields by field name; `variables` holds the same
    // fields, read and written for their texts.
    std::map<std::string, QLineEdit*> controls;
    std::map<std::string, QLineEdit*> variables;

    // Choices and message lines.
    QComboBox* base = nullptr;
    QComboBox* slot = nullptr;
    QComboBox* bank = nullptr;
    QComboBox* hd_scale = nullptr;
    QCheckBox* place_image = nullptr;
    QComboBox* place_layer = nullptr;
    QLineEdit* place_x = nullptr;
    QLineEdit* place_y = nullptr;
    QComboBox* preview_layer = nullptr;
    QComboBox* preview_region = nullptr;
    // Fit, 1:1, 2:1 or 4:1: the scene picture is only ever shown at a whole
    // factor of the compiled scene, or a whole fraction of it when it is larger
    // than its room, so no native pixel is dropped unevenly.
    QComboBox* preview_zoom = nullptr;
    QLabel* validation = nullptr;
    QLabel* artwork = nullptr;
    QLabel* art_usage = nullptr;
    QLabel* art_preview = nullptr;
    QLabel* scene_preview = nullptr;
    QScrollArea* scene_area = nullptr;  // holds the scene picture when it is larger than its room
    QLabel* scene_status = nullptr;

    QTabWidget* notebook = nullptr;
    QWidget* geometry_tab = nullptr;
    QWidget* artwork_tab = nullptr;
    StadiumCanvas* canvas = nullptr;
};

class StadiumWorkspace : public QWidget, private StadiumWorkspaceWidgets {
    Q_OBJECT
public:
    using GetRom = std::function<const cartridge::Image*()>;
    // Makes a button the button of a command of the window's command table.
    using BindCommand = std::function<void(QAbstractButton*, CommandId)>;

    // `draft` is reused when given (the pane hands the same draft to every
    // workspace it builds); otherwise the workspace makes its own from
    // document, index and pack_dir. The artwork tab's command buttons are
    // made by `bind_command`: their texts, enabled states and clicks are the
    // commands', which run on the window's shown workspace, this one.
    StadiumWorkspace(QWidget* parent, pack::Document& document, int index, std::function<void()> on_change,
                     std::optional<std::filesystem::path> pack_dir, draft::StadiumDraft* draft, GetRom get_rom,
                     Dialogs& dialogs, BindCommand bind_command);
    ~StadiumWorkspace() override;

    // The draft the workspace edits.
    draft::StadiumDraft* stadium_draft() const { return draft; }
    // The workspace's widgets (for the pane around it and the tests).
    const StadiumWorkspaceWidgets& widgets() const { return *this; }

    // The geometry fields in order: length_units, width_units, then the camera fields.
    static const std::vector<std::string>& fields();

    // The canvas's mapping (scale and where world 0,0 lies), its edge handles,
    // and the field an open drag moves.
    double scale() const { return scale_; }
    draft::Point origin() const { return origin_; }
    const std::map<std::string, draft::Point>& handles() const { return handles_; }
    const std::optional<std::string>& drag_field() const { return drag_field_; }
    // The values the open drag may give its field, from the profile's layout.
    std::optional<profile::UnitRange> drag_range() const;
    // How the shown scene preview maps to the compiled scene, once shown:
    // each native pixel is `up` picture pixels wide, or each picture pixel
    // the average of `down` by `down` native pixels (one of the two is 1).
    struct PreviewMapping {
        geometry::Region region;
        QSize rendered;
        QSize shown;
        QString layer;
        int up = 1;
        int down = 1;
    };
    const std::optional<PreviewMapping>& preview_mapping() const { return preview_mapping_; }

    // The draft's readiness: no error among its diagnostics.
    bool ready_for_test() const;
    // The readiness found by the last validation, without judging again.
    bool last_ready() const { return last_ready_; }
    const std::vector<Diagnostic>& last_diagnostics() const { return last_diagnostics_; }

    void refresh();
    void redraw();
    // Puts the keyboard focus into the geometry field a diagnostic's path ends
    // in, its text selected; false when the path names no geometry field.
    bool focus_diagnostic(const Diagnostic& diagnostic);

    // The handlers behind the widgets, callable directly.
    void typed(const std::string& field);
    void validate();
    void press(QPointF at);
    void drag(QPointF at);
    void release();
    void cancel_drag();
    // Changes length_units or width_units by `delta` as a drag would: one undo step.
    void nudge(const std::string& field, int delta);
    // Ends a drag still open as the release would; nothing when none is.
    void finish_drag();
    void enable_controls();
    void reset_geometry();
    std::filesystem::path art_source() const;
    // The artwork source, or nothing with the reason in the validation line.
    std::optional<std::filesystem::path> art_source_or_say();
    void create_artwork();
    void attach_artwork();
    void recompile_artwork();
    void import_artwork();
    void refresh_artwork();
    void preview_scene();
    void pick_art_position(QPoint at);
    // The zoom choices, in the order of `preview_zoom`.
    enum class Zoom { fit, one, two, four };
    void set_zoom(Zoom zoom);
    Zoom zoom() const;
    // One step of Ctrl+wheel: the next whole factor above (`in`) or below the
    // one shown; below the smallest fixed factor comes Fit.
    void step_zoom(bool in);
    // Shows the last compiled scene again at the chosen zoom and room.
    void show_scene();
    // Changes length_units or width_units to `value` (held within what the
    // layout accepts, on the 32-unit grid) as a drag would: one undo step.
    void set_dimension(const std::string& field, double value);

    // What redraw computed, for the canvas to paint.
    struct Scene {
        double length = 0;
        double width = 0;
    };
    Scene scene() const { return scene_; }

signals:
    // Raised after every validation with its readiness.
    void StadiumValidation(bool ready);
    // A geometry field's text was typed, whether or not the pack could take it.
    void text_typed();
    // A drag was cancelled: the pack was restored from the snapshot taken at
    // the press, so every record in it was replaced.
    void drag_cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens a drag of `field` in the draft's history; false, with the reason
    // shown, when the draft cannot start one.
    bool begin_drag_of(const std::string& field);
    void build_tool_row(QWidget* parent);
    void build_geometry_tab();
    void build_artwork_tab();
    // A button of the artwork tab for command `id`, added to `row`.
    void command_button(QLayout* row, CommandId id);
    void set_validation_text(const QString& text);
    // The diagnostics, one per line, each named by what it is about ("Length: ...").
    void show_messages(const std::vector<Diagnostic>& diagnostics);
    // Marks each geometry field a diagnostic is about, with its messages as its tool tip.
    void mark_fields(const std::vector<Diagnostic>& diagnostics);
    // `value` held within the range a drag of `field` may reach.
    double within_range(const std::string& field, double value) const;
    void after_attach(const std::filesystem::path& folder);
    // Runs an artwork writer on the draft's profile into a new folder of the
    // pack and attaches the result, or shows its findings or error.
    void write_artwork(const std::function<profile::ImportResult(const Json& profile,
                                                                 const std::filesystem::path& folder)>& writer);
    std::optional<std::filesystem::path> new_art_folder() const;
    std::optional<int> base_layout() const;
    // How wide the scene picture may be before it scrolls.
    int room_width() const;

    draft::StadiumDraft* draft;
    bool syncing_ = false;
    std::optional<std::string> drag_field_;
    double scale_ = 0.2;
    draft::Point origin_{36.0, 36.0};
    std::map<std::string, draft::Point> handles_;
    std::optional<PreviewMapping> preview_mapping_;
    std::unique_ptr<draft::StadiumDraft> own_draft_;
    std::function<void()> on_change_;
    GetRom get_rom_;
    Dialogs& dialogs_;
    BindCommand bind_command_;
    bool last_ready_ = true;
    std::vector<Diagnostic> last_diagnostics_;
    Scene scene_;
    QPixmap atlas_pixmap_;
    QPixmap scene_pixmap_;
    QImage scene_image_;  // the compiled scene as rendered, for a new zoom or room
    QString scene_region_;  // the region's name it was rendered for
};

// Sets the text of one of the workspace's wrapped message lines.
void set_wrapped_text(QLabel* label, const QString& text);

}  // namespace kavra::app
