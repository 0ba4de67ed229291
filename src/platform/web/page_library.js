// The page's JavaScript: the calls the program makes into the browser, linked by Emscripten
// (--js-library) as C functions of the same names, declared in the .cpp file that uses them.
// The page's DOM is page.html's. `Module.page` keeps what the calls of the page's view share,
// `Module.rounds` the loop's channel, `Module.screenWake` the screen's wake lock.
mergeInto(LibraryManager.library, {
  // main.cpp

  // Runs `_kolmera_go_round` as a task of its own, after the events that wait.
  go_round_soon: function() {
    if (!Module.rounds) {
      Module.rounds = new MessageChannel();
      Module.rounds.port1.onmessage = () => _kolmera_go_round();
    }
    Module.rounds.port2.postMessage(null);
  },

  // page_view.cpp

  page_set_up: function() {
    document.getElementById("unsupported").remove();
    const screen = document.getElementById("screen");
    const notice = document.getElementById("notice");
    const page = {
      screen: screen,
      context: screen.getContext("2d", {alpha: false}),
      image: null,
      text: document.getElementById("screen-text"),
      ended: document.getElementById("ended"),
      back: document.getElementById("back"),
      escapeLocked: false,
    };
    Module.page = page;
    // The one line above the picture that says what went wrong; none for empty text.
    page.showNotice = text => {
      notice.textContent = text || "";
      notice.hidden = !text;
      document.body.classList.toggle("noticed", !!text);
    };
    // How far the keys of the address are typed: a whole per cent, or nothing (hidden).
    const progress = document.getElementById("progress");
    page.showProgress = percent => {
      progress.hidden = percent < 0;
      progress.textContent = percent < 0 ? "" : `Toetsen worden ingevoerd: ${percent} %`;
    };
    // The picture leaves room for the notice as it wraps.
    new ResizeObserver(() => {
      if (notice.hidden) document.body.style.removeProperty("--notice");
      else document.body.style.setProperty("--notice", notice.offsetHeight + "px");
    }).observe(notice);
    // An exception nobody caught (the program aborted); not a browser's report without one,
    // such as a resize observer's that runs late.
    addEventListener("error", event => {
      if (event.error) page.showNotice("Kolmera is vastgelopen en staat stil. Laad de pagina opnieuw.");
    });
    const fullScreen = () => {
      if (!document.fullscreenElement && document.documentElement.requestFullscreen)
        document.documentElement.requestFullscreen().catch(() => {});
    };
    screen.addEventListener("click", fullScreen);
    document.body.addEventListener("click", event => {
      if (event.target === document.body && page.ended.hidden) fullScreen();
    });
    page.toggleFullScreen = () => {
      if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
      else fullScreen();
    };
    document.addEventListener("fullscreenchange", () => {
      page.escapeLocked = false;
      const keyboard = navigator.keyboard;
      if (!document.fullscreenElement || !keyboard || !keyboard.lock) return;
      keyboard.lock(["Escape"]).then(() => {
        page.escapeLocked = !!document.fullscreenElement;
      }, () => {});
    });
  },

  page_show_screen: function() {
    const page = Module.page;
    page.ended.hidden = true;
    page.screen.hidden = false;
    page.text.hidden = false;
  },

  page_show_text: function(text, length) {
    const rows = UTF8ToString(text, length).split("\n");
    const shown = Module.page.text;
    while (shown.children.length > rows.length) shown.lastChild.remove();
    while (shown.children.length < rows.length) shown.append(document.createElement("p"));
    rows.forEach((row, i) => {
      if (shown.children[i].textContent !== row) shown.children[i].textContent = row;
    });
  },

  page_present: function(pixels, width, height, x, y, w, h) {
    const page = Module.page;
    if (!page.image || page.image.data.buffer !== HEAPU8.buffer)
      page.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
                                 width, height);
    page.context.putImageData(page.image, 0, 0, x, y, w, h);
  },

  page_show_progress: function(percent) { Module.page.showProgress(percent); },

  page_show_ended: function() {
    const page = Module.page;
    page.screen.hidden = true;
    page.text.hidden = true;
    page.ended.hidden = false;
    page.back.focus();
  },

  page_toggle_full_screen: function() { Module.page.toggleFullScreen(); },

  page_escape_reaches_page: function() {
    return !document.fullscreenElement || Module.page.escapeLocked;
  },

  // page_clock.cpp

  // Seconds since local midnight, with the milliseconds.
  local_seconds_since_midnight: function() {
    const d = new Date();
    return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
  },

  // page_address.cpp

  address_fragment: function() {
    return allocateUTF8(location.hash ? location.hash.slice(1) : location.search.slice(1));
  },

  address_replace_fragment: function(fragment) {
    history.replaceState(history.state, "", location.pathname + "#" + UTF8ToString(fragment));
  },

  address_listen_for_changes: function() {
    addEventListener("hashchange", () => _kolmera_address_changed());
  },

  address_show_notice: function(text) {
    Module.page.showNotice(text ? UTF8ToString(text) : "");
  },

  address_set_up_copy: function() {
    const copy = document.getElementById("copy");
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      copy.remove();
      return;
    }
    copy.addEventListener("click", () => {
      navigator.clipboard.writeText(location.href).then(
        () => { copy.textContent = "Gekopieerd"; },
        () => { copy.textContent = "Kopi\u00EBren lukt niet"; });
    });
  },

  address_show_at_end: function() {
    document.getElementById("address").textContent = location.href;
    const copy = document.getElementById("copy");
    if (copy) copy.textContent = "Adres kopi\u00EBren";
  },

  // address_share.cpp

  address_share_set_up: function() {
    const share = document.getElementById("share");
    const what = () => ({title: document.title, url: location.href});
    if (!navigator.share || (navigator.canShare && !navigator.canShare(what()))) {
      share.remove();
      return;
    }
    // Closing the share sheet without sharing rejects too: nothing to say then.
    share.addEventListener("click", () => { navigator.share(what()).catch(() => {}); });
  },

  // touch_keys.cpp

  // One button; `index` is its key's place in the table.
  touch_keys_add: function(index, name, label, action) {
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.key = UTF8ToString(name);
    // A label longer than four characters may break in its middle, as "SPA-TIE".
    const shown = UTF8ToString(label);
    const middle = Math.ceil(shown.length / 2);
    button.textContent = shown.length > 4 ? `${shown.slice(0, middle)}\u00ad${shown.slice(middle)}` : shown;
    // The name begins with what the key shows, so that voice control finds it by its label.
    button.setAttribute("aria-label", UTF8ToString(label) + ": " + UTF8ToString(action));
    // A held key repeats after half a second, twenty times a second, as a keyboard's does.
    let delay = null, repeat = null;
    // A press types the key at once; the click that follows the press is the same tap. A
    // click without a press (assistive technology, a key on a focused button) is a tap.
    let pressed = false;
    const release = () => {
      clearTimeout(delay);
      clearInterval(repeat);
      delay = repeat = null;
    };
    button.addEventListener("pointerdown", event => {
      event.preventDefault();
      release();
      pressed = true;
      // A touch holds on to the key it began on; let go, the key hears the finger leave.
      if (button.hasPointerCapture(event.pointerId)) button.releasePointerCapture(event.pointerId);
      _kolmera_touch_key(index);
      delay = setTimeout(() => { repeat = setInterval(() => _kolmera_touch_key(index), 50); }, 500);
    });
    button.addEventListener("click", () => {
      if (!pressed) _kolmera_touch_key(index);
      pressed = false;
    });
    for (const end of ["pointerup", "pointercancel", "pointerleave"]) button.addEventListener(end, release);
    button.addEventListener("pointercancel", () => { pressed = false; });
    button.addEventListener("contextmenu", event => event.preventDefault());
    document.getElementById("keys").append(button);
  },

  // Enter or space on a focused key presses that key, through its click: they do not also
  // reach the program as keys of their own; nor does Tab while it moves the focus through the
  // keys shown. The page's keys are read on the window as the event goes down, so this
  // listener is set on the window too, before them.
  touch_keys_keep_their_activation: function() {
    const keys = document.getElementById("keys");
    addEventListener("keydown", event => {
      const onKey = event.target instanceof Element && event.target.closest("#keys button");
      if ((event.key === "Enter" || event.key === " ") && onKey) event.stopImmediatePropagation();
      if (event.key === "Tab" && keys.getClientRects().length > 0) event.stopImmediatePropagation();
    }, true);
  },

  // The keys stand in the document as on the screen, row by row, so that Tab and a screen
  // reader go through them in the order the eye does; the grid places them by their names,
  // so the order follows each new arrangement (the window turned, resized).
  touch_keys_keep_in_screen_order: function() {
    const keys = document.getElementById("keys");
    new ResizeObserver(() => {
      const buttons = [...keys.children];
      const place = new Map(buttons.map(button => {
        const box = button.getBoundingClientRect();
        return [button, [Math.round(box.top), Math.round(box.left)]];
      }));
      const sorted = [...buttons].sort((a, b) => place.get(a)[0] - place.get(b)[0] || place.get(a)[1] - place.get(b)[1]);
      if (sorted.every((button, i) => button === buttons[i])) return;
      const focused = document.activeElement;
      keys.append(...sorted);
      if (focused instanceof HTMLElement && keys.contains(focused)) focused.focus();
    }).observe(keys);
  },

  // The buttons show on a touch screen, or from the first touch on.
  touch_keys_show_when_touched: function() {
    const show = () => document.body.classList.add("touch");
    if (window.matchMedia("(pointer: coarse)").matches) show();
    else addEventListener("touchstart", show, {once: true, passive: true});
  },

  // picture_smoothing.cpp

  // The canvas's CSS size times the device-pixel ratio: a change of either is followed (the
  // ratio changes alone when the window moves to another screen).
  picture_smoothing_set_up: function() {
    const screen = document.getElementById("screen");
    const follow = () => {
      const devicePixels = Math.round(screen.getBoundingClientRect().width * devicePixelRatio);
      screen.classList.toggle("smoothed", devicePixels > 0 && devicePixels < screen.width);
    };
    const followRatio = () => {
      window.matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", () => {
        follow();
        followRatio();
      }, {once: true});
    };
    new ResizeObserver(follow).observe(screen);
    followRatio();
    follow();
  },

  // screen_wake.cpp

  // `Module.screenWake` keeps whether the lock is wanted, the lock held and a request on its
  // way.
  screen_wake_keep: function(awake) {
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
  },
});
