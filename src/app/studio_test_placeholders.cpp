// Export and test commands of the stadium pane's launch row. They do nothing
// yet; the portable export and the native test runs take their place.
#include "studio.hpp"

namespace kavra::app {

void Studio::on_export() {}

void Studio::on_test_stadium(int) {}

void Studio::on_stop_test() {}

}  // namespace kavra::app
