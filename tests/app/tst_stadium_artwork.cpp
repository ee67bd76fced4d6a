// The artwork tab of the stadium workspace.
#include "stadium_fixture.hpp"

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

class StadiumArtworkTest : public QObject {
    Q_OBJECT
    TempHome home;

private slots:
    void placeholder() {}
};

QTEST_MAIN(StadiumArtworkTest)
#include "tst_stadium_artwork.moc"
