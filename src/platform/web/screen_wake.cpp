#include "platform/web/screen_wake.h"

#include <emscripten/emscripten.h>

// `Module.screenWake` keeps whether the lock is wanted, the lock held and a request on its way.
EM_JS(void, screen_wake_keep, (int awake), {
    if (!navigator.wakeLock) return;
    let wake = Module.screenWake;
    if (!wake) {
        wake = Module.screenWake = {wanted: false, lock: null, asking: false};
        wake.ask = () => {
            if (!wake.wanted || wake.lock || wake.asking || document.visibilityState !== "visible")
                return;
            wake.asking = true;
            navigator.wakeLock.request("screen").then(lock => {
                wake.asking = false;
                lock.addEventListener("release", () => { if (wake.lock === lock) wake.lock = null; });
                if (wake.wanted) wake.lock = lock;
                else lock.release().catch(() => {});
                wake.ask();  // it may have been hidden meanwhile
            }, () => { wake.asking = false; });  // refused (low battery, a policy): the screen may dim
        };
        document.addEventListener("visibilitychange", wake.ask);
    }
    wake.wanted = !!awake;
    if (wake.wanted) {
        wake.ask();
    } else if (wake.lock) {
        const lock = wake.lock;
        wake.lock = null;
        lock.release().catch(() => {});
    }
});

namespace kolmera {

void keep_screen_awake(bool awake) { screen_wake_keep(awake ? 1 : 0); }

}  // namespace kolmera
