// The page around the game: shows the whole 800x600 canvas in the viewport
// it really has (OdnushkaFit says where), keeps the keyboard on the game or
// says plainly that it has lost it, and tells the player when the game has
// ended. The game (odnushka.js) finds its canvas and these hooks on Module,
// and sets Module.odnushkaFirstFrame once its first frame is on the canvas.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const ended = document.getElementById('ended');
  const restart = document.getElementById('restart');
  const keysNotice = document.getElementById('keys-notice');
  const footer = document.querySelector('footer');
  const pad = document.getElementById('pad');
  const action = document.getElementById('action');
  const turnHint = document.getElementById('turn-hint');
  let playing = true;

  // The viewport as laid out: a phone's visual viewport may be smaller than
  // the layout viewport while its keyboard or toolbars are out.
  function viewport() {
    const visual = window.visualViewport;
    const width = document.documentElement.clientWidth || window.innerWidth;
    const height = document.documentElement.clientHeight || window.innerHeight;
    return visual ? { width: Math.min(width, visual.width), height: Math.min(height, visual.height) } : { width, height };
  }

  const place = (element, r) => {
    element.style.left = r.left + 'px';
    element.style.top = r.top + 'px';
    element.style.width = r.width + 'px';
    element.style.height = r.height + 'px';
  };

  function fit() {
    const { width, height } = viewport();
    const link = footer.firstElementChild.getBoundingClientRect();
    const layout = OdnushkaFit.layout({
      width, height, dpr: window.devicePixelRatio || 1,
      controls: document.body.classList.contains('touch'),
      pad: pad.offsetWidth, action: action.offsetWidth, margin: 6,
      link: { width: Math.ceil(link.width), height: Math.ceil(link.height) },
    });
    place(canvas, layout.game);
    place(keysNotice, layout.game);
    canvas.dataset.scale = String(layout.scale);
    canvas.classList.toggle('shrunk', layout.scale < 1);
    document.body.dataset.controls = layout.placement;
    if (layout.pad) {
      pad.style.left = layout.pad.left + 'px';
      pad.style.top = layout.pad.top + 'px';
      action.style.left = layout.action.left + 'px';
      action.style.top = layout.action.top + 'px';
    }
    turnHint.hidden = !layout.hint;
    if (layout.hint) place(turnHint, layout.hint);
    // With no room clear of the game the link waits for the end of the game.
    footer.classList.toggle('crowded', !layout.link);
    if (layout.link) {
      footer.style.left = layout.link.left + 'px';
      footer.style.top = layout.link.top + 'px';
    }
  }

  // A zoom or a move to another screen changes devicePixelRatio, sometimes
  // without a resize event.
  function watchPixelRatio() {
    const query = window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
    query.addEventListener('change', function () { fit(); watchPixelRatio(); }, { once: true });
  }

  // Keys that would scroll the page or press a page control belong to the game.
  const gameKeys = new Set(['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Enter', ' ',
                            'PageUp', 'PageDown', 'Home', 'End']);

  function keepKeys(event) {
    if (!playing || !gameKeys.has(event.key)) return;
    if (event.target instanceof HTMLAnchorElement) return;
    event.preventDefault();
  }

  // Some browsers keep the keys in their own address bar after a tab switch
  // or a load, and no page can take them from there: the player is told,
  // over the game, until a click gives them back.
  function showKeysNotice() {
    keysNotice.hidden = !playing || document.visibilityState !== 'visible' || document.hasFocus();
  }

  // Only when the page is seen or clicked: never pulls the window over
  // another program the player went to.
  function takeKeys() {
    if (!playing) return;
    if (document.visibilityState === 'visible' && !document.hasFocus()) window.focus();
    canvas.focus({ preventScroll: true });
    showKeysNotice();
  }

  function showNotice(title, text) {
    playing = false;
    canvas.hidden = true;
    keysNotice.hidden = true;
    document.body.classList.add('over');
    ended.querySelector('h1').textContent = title;
    ended.querySelector('p').textContent = text;
    ended.hidden = false;
    restart.focus();
  }

  fit();
  watchPixelRatio();
  window.addEventListener('resize', fit);
  window.visualViewport?.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);
  window.addEventListener('odnushka-controls', fit);
  window.addEventListener('keydown', keepKeys, true);
  window.addEventListener('load', function () { fit(); takeKeys(); });
  window.addEventListener('focus', takeKeys);
  window.addEventListener('blur', showKeysNotice);
  document.addEventListener('visibilitychange', takeKeys);
  canvas.addEventListener('pointerdown', takeKeys);
  keysNotice.addEventListener('pointerdown', function (event) {
    event.preventDefault();
    takeKeys();
  });
  // No menu, no selection, no magnifier from a long press anywhere on the page.
  document.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  restart.addEventListener('click', function () { window.location.reload(); });
  takeKeys();
  // The page's files kept for playing with no network; where a browser
  // refuses the worker, the game still plays online.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('service-worker.js').catch(function () {});
  }

  window.Module = Object.assign(window.Module || {}, {
    canvas: canvas,
    // The game calls this after the player has left it and its loop has stopped.
    onGameEnded: function () {
      showNotice('Игра окончена', 'Вы вышли из игры. Чтобы сыграть ещё раз, начните заново.');
    },
    onAbort: function () {
      showNotice('Игра остановилась', 'Во время игры произошла ошибка. Попробуйте начать заново.');
    },
  });
})();
