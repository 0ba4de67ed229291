// The end page's button that hands the address to the system's share sheet (Web Share),
// beside the button that copies it; where the browser cannot share, the button goes.
#pragma once

namespace kolmera {

// Once, when the page is set up.
void set_up_address_share();

}  // namespace kolmera
