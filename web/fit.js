// Where the 800x600 game and the page's few controls go in a viewport: pure
// arithmetic on sizes, so the page tests and the page share it.
'use strict';

(function (exports) {
  const gameWidth = 800;
  const gameHeight = 600;

  // Device pixels per game pixel in a viewport of width x height CSS pixels.
  // Whole factors keep every game pixel a sharp square; the game shrinks or
  // grows to fit only where no whole factor fits, or where the largest one
  // would leave it too small to read or tap: a game pixel under half a CSS
  // pixel (a phone's 3 device pixels to the CSS pixel at 1x), or the game
  // under a third of the viewport's short side.
  function gameScale(width, height, dpr) {
    const deviceWidth = Math.floor(width * dpr);
    const deviceHeight = Math.floor(height * dpr);
    const whole = Math.min(Math.floor(deviceWidth / gameWidth), Math.floor(deviceHeight / gameHeight));
    const fit = Math.min(deviceWidth / gameWidth, deviceHeight / gameHeight);
    const legible = whole >= 1 && whole >= dpr / 2 &&
                    Math.min(gameWidth, gameHeight) * whole >= Math.min(deviceWidth, deviceHeight) / 3;
    return { scale: legible ? whole : fit, whole: legible };
  }

  const inside = (a, b) => a.left >= b.left && a.top >= b.top && a.right <= b.right && a.bottom <= b.bottom;
  const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  const rect = (left, top, width, height) => ({ left, top, width, height, right: left + width, bottom: top + height });

  // The game, the touch controls (pad and action button, when shown), a hint
  // to turn the phone and the licences link, in CSS pixels. The controls go
  // beside the game where they fit, else below it, else over its lower
  // corners; the link goes in the first corner of the viewport clear of
  // everything else, or nowhere.
  function layout({ width, height, dpr, controls, pad, action, link, margin }) {
    const { scale, whole } = gameScale(width, height, dpr);
    const deviceWidth = Math.floor(width * dpr);
    const deviceHeight = Math.floor(height * dpr);
    const gameDeviceWidth = Math.round(gameWidth * scale);
    const gameDeviceHeight = Math.round(gameHeight * scale);
    const gameCssWidth = gameDeviceWidth / dpr;
    const gameCssHeight = gameDeviceHeight / dpr;
    // Edges on whole device pixels, so nothing blurs at the borders.
    const snap = (css) => Math.max(0, Math.floor(css * dpr)) / dpr;
    let gameLeft = snap((deviceWidth - gameDeviceWidth) / 2 / dpr);
    let gameTop = snap((deviceHeight - gameDeviceHeight) / 2 / dpr);
    let placement = 'none';
    let padRect = null, actionRect = null;
    if (controls) {
      const side = (width - gameCssWidth) / 2;
      const below = height - gameCssHeight;
      const controlsHeight = Math.max(pad, action) + 2 * margin;
      if (side >= pad + 2 * margin && side >= action + 2 * margin) {
        placement = 'beside';
        padRect = rect(margin, height - margin - pad, pad, pad);
        actionRect = rect(width - margin - action, height - margin - action, action, action);
      } else if (below >= controlsHeight && width >= pad + action + 3 * margin) {
        placement = 'below';
        gameTop = snap((height - controlsHeight - gameCssHeight) / 2);
        padRect = rect(margin, height - margin - pad, pad, pad);
        actionRect = rect(width - margin - action, height - margin - (pad + action) / 2, action, action);
      } else {
        placement = 'over';
        padRect = rect(margin, height - margin - pad, pad, pad);
        actionRect = rect(width - margin - action, height - margin - action, action, action);
      }
    }
    const game = rect(gameLeft, gameTop, gameCssWidth, gameCssHeight);
    // A phone held upright whose game would be much larger on its side:
    // a word between the game and the controls, where there is room.
    let hint = null;
    const hintHeight = 40;
    if (placement === 'below' && height > width && gameScale(height, width, dpr).scale > 1.25 * scale) {
      const gap = padRect.top - game.bottom;
      if (gap >= hintHeight + 2 * margin) hint = rect(margin, game.bottom + (gap - hintHeight) / 2, width - 2 * margin, hintHeight);
    }
    const view = rect(0, 0, width, height);
    const taken = [game, padRect, actionRect, hint].filter(Boolean);
    const corners = [
      rect(width - margin - link.width, height - margin / 2 - link.height, link.width, link.height),
      rect(width - margin - link.width, margin / 2, link.width, link.height),
      rect(margin, height - margin / 2 - link.height, link.width, link.height),
      rect(margin, margin / 2, link.width, link.height),
    ];
    const linkRect = corners.find((c) => inside(c, view) && !taken.some((t) => overlap(c, t))) || null;
    return { scale, whole, game, placement, pad: padRect, action: actionRect, hint, link: linkRect };
  }

  exports.OdnushkaFit = { gameWidth, gameHeight, gameScale, layout };
})(typeof module === 'object' ? module.exports : window);
