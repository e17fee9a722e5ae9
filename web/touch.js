// The direction pad and the Enter button of a touch screen. Each sends the
// game the very key events a keyboard would, held down included: the first
// repeat after 660 ms, then one every 40 ms, as the desktop's keyboard does.
// They show on the first touch, or at once where the pointer is a finger,
// and hide again when a real keyboard is used.
'use strict';

(function () {
  const repeatDelay = 660;
  const repeatEvery = 40;
  const buttons = document.querySelectorAll('[data-key]');

  function send(type, code, repeat) {
    window.dispatchEvent(new KeyboardEvent(type, { key: code, code: code, repeat: repeat, bubbles: true, cancelable: true }));
  }

  function hold(button) {
    const code = button.dataset.key;
    let delay = 0, every = 0;
    button.classList.add('held');
    send('keydown', code, false);
    delay = setTimeout(function () {
      every = setInterval(function () { send('keydown', code, true); }, repeatEvery);
    }, repeatDelay);
    return function release() {
      clearTimeout(delay);
      clearInterval(every);
      button.classList.remove('held');
      send('keyup', code, false);
    };
  }

  for (const button of buttons) {
    let release = null;
    const end = function () {
      if (release) release();
      release = null;
    };
    button.addEventListener('pointerdown', function (event) {
      // No focus move, no text selection, no emulated mouse after the finger.
      event.preventDefault();
      if (release) return;
      button.setPointerCapture(event.pointerId);
      release = hold(button);
    });
    button.addEventListener('pointerup', end);
    button.addEventListener('pointercancel', end);
    button.addEventListener('lostpointercapture', end);
    // A screen reader or a switch presses a button without a pointer.
    button.addEventListener('click', function (event) {
      if (event.detail !== 0) return;
      hold(button)();
    });
  }

  function show(shown) {
    if (document.body.classList.contains('touch') === shown) return;
    document.body.classList.toggle('touch', shown);
    window.dispatchEvent(new Event('odnushka-controls'));
  }

  window.addEventListener('pointerdown', function (event) {
    if (event.pointerType === 'touch') show(true);
  }, true);
  window.addEventListener('keydown', function (event) {
    if (event.isTrusted) show(false);
  }, true);
  if (window.matchMedia('(pointer: coarse)').matches) show(true);
})();
