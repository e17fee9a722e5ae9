// The page around the game: shows the 800x600 canvas in whole device pixels,
// keeps the keyboard on the game and tells the player when the game has ended.
// The game (odnushka.js) finds its canvas and these hooks on Module, and
// sets Module.odnushkaFirstFrame once its first frame is on the canvas.
'use strict';

(function () {
  const gameWidth = 800;
  const gameHeight = 600;
  const canvas = document.getElementById('canvas');
  const notice = document.getElementById('ended');
  const restart = document.getElementById('restart');
  const footer = document.querySelector('footer');
  let playing = true;

  // Each game pixel covers k by k device pixels, k whole and as large as the
  // window allows while the licences link still finds room beside or below
  // the canvas; the canvas edges fall on device pixels so nothing blurs.
  function fit() {
    const dpr = window.devicePixelRatio || 1;
    const deviceWidth = Math.floor(window.innerWidth * dpr);
    const deviceHeight = Math.floor(window.innerHeight * dpr);
    const link = footer.getBoundingClientRect();
    const linkWidth = Math.ceil((window.innerWidth - link.left) * dpr);
    const linkHeight = Math.ceil((window.innerHeight - link.top) * dpr);
    let k = Math.max(1, Math.min(Math.floor(deviceWidth / gameWidth),
                                 Math.floor(deviceHeight / gameHeight)));
    while (k > 1 && (deviceWidth - gameWidth * k) / 2 < linkWidth &&
           (deviceHeight - gameHeight * k) / 2 < linkHeight) --k;
    const left = Math.max(0, Math.floor((deviceWidth - gameWidth * k) / 2));
    const top = Math.max(0, Math.floor((deviceHeight - gameHeight * k) / 2));
    canvas.style.width = (gameWidth * k / dpr) + 'px';
    canvas.style.height = (gameHeight * k / dpr) + 'px';
    canvas.style.left = (left / dpr) + 'px';
    canvas.style.top = (top / dpr) + 'px';
    canvas.dataset.scale = String(k);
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

  function focusGame() {
    if (playing) canvas.focus({ preventScroll: true });
  }

  function showNotice(title, text) {
    playing = false;
    canvas.hidden = true;
    notice.querySelector('h1').textContent = title;
    notice.querySelector('p').textContent = text;
    notice.hidden = false;
    restart.focus();
  }

  fit();
  watchPixelRatio();
  window.addEventListener('resize', fit);
  window.addEventListener('keydown', keepKeys, true);
  window.addEventListener('load', focusGame);
  canvas.addEventListener('pointerdown', focusGame);
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  restart.addEventListener('click', function () { window.location.reload(); });
  focusGame();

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
