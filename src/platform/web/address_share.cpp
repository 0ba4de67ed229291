#include "platform/web/address_share.h"

#include <emscripten/emscripten.h>

EM_JS(void, address_share_set_up, (), {
    const share = document.getElementById("share");
    const what = () => ({title: document.title, url: location.href});
    if (!navigator.share || (navigator.canShare && !navigator.canShare(what()))) {
        share.remove();
        return;
    }
    // Closing the share sheet without sharing rejects too: nothing to say then.
    share.addEventListener("click", () => { navigator.share(what()).catch(() => {}); });
});

namespace kolmera {

void set_up_address_share() { address_share_set_up(); }

}  // namespace kolmera
