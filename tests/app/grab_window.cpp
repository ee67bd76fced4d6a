// Temporary: saves pictures of the window with several panes on show.
#include "studio.hpp"
#include "style.hpp"
#include "pack/model.hpp"
#include <QApplication>
#include <QTimer>
#include <QTreeWidget>
#include <iostream>

// Loads the pack given as the first argument into an editor window and saves one PNG of that
// window per tree item id, taken from the third argument on, into the folder given second. The
// grabbing runs from a timer inside the event loop, which ends after the last picture.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kavra::app::apply_application_style(app);
    auto* studio = new kavra::app::Studio;
    kavra::Json loaded = kavra::model::load(argv[1]);
    studio->replace_pack(std::move(loaded));
    studio->path = std::filesystem::path(argv[1]);
    studio->_settle();
    studio->refresh_tree(true);
    studio->show();
    QTimer::singleShot(300, [&] {
        for (int i = 3; i < argc; ++i) {
            const std::string iid = argv[i];
            studio->refresh_tree(false, iid);
            for (int k = 0; k < 5; ++k) app.processEvents();
            std::string name = iid;
            // The id becomes the file name, so "team:0" is saved as team_0.png.
            for (char& c : name) if (c == ':') c = '_';
            studio->grab().save(QString::fromStdString(std::string(argv[2]) + "/" + name + ".png"));
            std::cout << iid << " -> selection " << studio->selection() << " size " << studio->width() << "x" << studio->height() << "\n";
        }
        app.quit();
    });
    return app.exec();
}
