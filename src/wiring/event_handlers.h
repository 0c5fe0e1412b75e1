#pragma once
// Connects every event of the main window to the handler of the module it belongs to. The form
// knows none of its handlers; this is the one place that knows them all.

namespace app {
class TYandor;
}

namespace wiring {

void ConnectEventHandlers(app::TYandor& form);

}  // namespace wiring
