// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/help_menu.hpp"

#include "shell/app_identity.hpp"
#include "base/build_info.hpp"
#include "base/error.hpp"
#include "base/text.hpp"
#include "knowledge/repo.hpp"
#include "shell/studio.hpp"
#include "shell/style.hpp"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QTextBrowser>
#include <QUrl>
#include <QImage>
#include <QTextImageFormat>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextBlock>
#include <QVBoxLayout>

#include <system_error>
#include <vector>

namespace kavra::app {

namespace fs = std::filesystem;

// Only builds the path; whether the folder exists is for manual_file() to find out.
fs::path installed_manual_folder() { return knowledge::data_dir() / "manual"; }

std::optional<fs::path> manual_file() {
    const fs::path data = knowledge::data_dir();
    // Installed: the manual's own folder in the data folder, never under
    // share/doc, which a system may leave out. A build: the source tree's.
    const fs::path source = data / "..";
    // packaged() alone picks the pair, so an installed editor never falls back to a source tree.
    // Within a pair the earlier file wins.
    const std::vector<fs::path> candidates =
        knowledge::packaged()
            ? std::vector<fs::path>{installed_manual_folder() / "manual.md", installed_manual_folder() / "README"}
            : std::vector<fs::path>{source / "docs" / "manual.md", source / "README.md"};
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        // Normalising drops the ".." of the source paths. show_manual() takes the parent of this
        // path as the folder for pictures.
        if (fs::is_regular_file(candidate, error)) return candidate.lexically_normal();
    }
    return std::nullopt;
}

// Does not check that the file exists; open_example_pack() does that before it opens the pack.
fs::path example_pack_file() { return knowledge::data_dir() / "examples" / "example_pack.json"; }

void show_manual(Studio& studio) {
    const std::optional<fs::path> file = manual_file();
    if (!file) {
        studio.dialogs().error(&studio, ManualWindow::tr("The manual is not installed: there is none in %1.")
                                            .arg(QString::fromStdString(installed_manual_folder().string())));
        return;
    }
    std::string text;
    // Only Error becomes a message box; any other exception passes through to the caller. The
    // window is created after the read, so a failure leaves no empty window behind.
    try {
        text = read_text_lenient(*file);
    } catch (const Error& e) {
        studio.dialogs().error(&studio, ManualWindow::tr("Cannot read the manual:\n\n%1").arg(QString::fromUtf8(e.what())));
        return;
    }
    // The window belongs to the studio and deletes itself when closed, so the bare new needs no
    // matching delete. show() returns at once, and each call opens another window.
    auto* window = new ManualWindow(&studio, QString::fromStdString(text), file->parent_path());
    window->show();
}

void open_example_pack(Studio& studio) {
    const fs::path file = example_pack_file();
    std::error_code error;
    // Checked first so that the user reads that the example is not installed, with the expected
    // path, and open_pack() is not reached.
    if (!fs::is_regular_file(file, error)) {
        studio.dialogs().error(&studio, ManualWindow::tr("The example pack is not installed: %1 is missing.")
                                            .arg(QString::fromStdString(file.string())));
        return;
    }
    studio.open_pack(file);
}

void show_about(Studio& studio) {
    // Owned by the studio and deleted on closing, like the manual window.
    auto* box = new AboutBox(&studio);
    box->show();
}

void show_about_qt(Studio& studio) { QMessageBox::aboutQt(&studio, AboutBox::tr("About Qt")); }

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    // Closing the dialog destroys it, so it has to be made with new and the pointer must not be
    // used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About %1").arg(APP_NAME));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);

    auto* icon = new QLabel(this);
    icon->setPixmap(application_icon().pixmap(64, 64));
    icon->setAccessibleName(tr("Icon of %1").arg(APP_NAME));
    layout->addWidget(icon, 0, Qt::AlignHCenter);

    // Passing both values to one arg() call fills them in together, so a percent sign in the first
    // could not be taken for a placeholder.
    auto* name = new QLabel(tr("%1 %2").arg(APP_NAME, QString::fromUtf8(version())), this);
    name->setFont(heading_font());
    name->setAccessibleName(tr("Name and version"));
    layout->addWidget(name, 0, Qt::AlignHCenter);

    auto* what = new QLabel(tr("A desktop editor for the mod packs of KAVRA Native: teams, squads and grounds, "
                               "checked as the game reads them, with stadium artwork compiled into the game's "
                               "native formats and previewed pixel-exactly."),
                            this);
    what->setWordWrap(true);
    what->setAccessibleName(tr("What it is"));
    layout->addWidget(what);

    auto* licence = new QLabel(tr("Free software under the GNU General Public License, version 3 or later "
                                  "(GPL-3.0-or-later). It comes with no warranty."),
                               this);
    licence->setWordWrap(true);
    licence->setAccessibleName(tr("Licence"));
    layout->addWidget(licence);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setAccessibleName(tr("Close the About box"));
    // A Close button has the reject role, so it emits rejected and never accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The wrapped labels could otherwise shrink into a narrow, tall column.
    setMinimumWidth(420);
}

// Call this once the document has its text: pictures added later keep their own size.
void fit_pictures(QTextDocument& document, int width) {
    // Each picture at most `width` wide; its height follows from its own shape.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A picture sits in the text as a fragment with an image format; plain text is passed
            // over.
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            const QImage image = document.resource(QTextDocument::ImageResource, QUrl(picture.name())).value<QImage>();
            // A picture that could not be loaded has no size to work from, and a small one is not
            // enlarged.
            if (image.isNull() || image.width() <= width) continue;
            picture.setWidth(width);
            // A picture of 1280 by 720 at width 640 gets the height 640 * 720 / 1280 = 360. The
            // cast keeps the fraction that integer division would cut off.
            picture.setHeight(static_cast<double>(width) * image.height() / image.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            // Keeping the anchor selects exactly this fragment, so the new format touches nothing
            // around it.
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);
        }
}

ManualWindow::ManualWindow(QWidget* parent, const QString& markdown, const fs::path& folder) : QDialog(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("%1 manual").arg(APP_NAME));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    auto* text = new QTextBrowser(this);
    // Set before the text is loaded and fitted, because relative picture names are resolved
    // through these paths.
    text->setSearchPaths({QString::fromStdString(folder.string())});
    text->setMarkdown(markdown);
    fit_pictures(*text->document(), MANUAL_PICTURE_WIDTH);
    // Web links open in the desktop's browser instead of replacing the manual in this window.
    text->setOpenExternalLinks(true);
    text->setAccessibleName(tr("Manual text"));
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setAccessibleName(tr("Close the manual"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // 720 leaves 80 pixels beside the widest picture for margins and the scroll bar.
    resize(720, 640);
}

}  // namespace kavra::app
