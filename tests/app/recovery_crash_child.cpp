// SPDX-License-Identifier: GPL-3.0-or-later
// An editor that dies: opens the pack named first on the command line ("-" for
// a new, untitled pack) in the real main window, types the third argument into
// the pack's name field and waits for its recovery copy (written into the
// folder named second) to be written by the window's own timer, until the test
// kills it.
#include "shell/studio.hpp"
#include "session/studio_recovery.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: recovery-crash-child PACK DATA_FOLDER NAME\n");
        return 2;
    }
    auto* studio = new kavra::app::Studio;
    studio->recovery().use(argv[2]);
    studio->show();
    // "-": a pack never saved.
    kavra::app::start(*studio, std::string_view(argv[1]) == "-" ? std::vector<std::string>{}
                                                                : std::vector<std::string>{argv[1]});
    const QList<QLineEdit*> fields = studio->editor()->findChildren<QLineEdit*>();
    if (fields.isEmpty()) return 3;
    QLineEdit* name = fields.front();
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QString::fromUtf8(argv[3]));
    std::printf("typed into a pack named %s\n", studio->pack()["name"].dump().c_str());
    std::fflush(stdout);
    return QApplication::exec();
}
