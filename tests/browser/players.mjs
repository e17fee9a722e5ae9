// Players of the tour in a puppeteer page: one with a keyboard and a mouse,
// one with nothing but a finger on the page's touch controls and the canvas.
// Points are display pixels of the game, mapped through the canvas's place
// in the page as it is at each step.

const canvasPoint = async (page, [x, y]) => page.$eval('#canvas', (c, x, y) => {
  const r = c.getBoundingClientRect();
  return [r.left + (x + 0.5) * r.width / c.width, r.top + (y + 0.5) * r.height / c.height];
}, x, y);

const common = (page) => ({
  evaluate: (fn, ...args) => page.evaluate(fn, ...args),
  waitFor: (fn) => page.waitForFunction(fn, { timeout: 10000 }),
});

export function keyboardAndMouse(page) {
  return {
    ...common(page),
    hover: async (p) => page.mouse.move(...await canvasPoint(page, p)),
    press: (key) => page.keyboard.press(key),
    click: async (p, count = 1) => {
      const at = await canvasPoint(page, p);
      await page.mouse.move(...at);
      await page.mouse.click(...at, { count });
    },
    drag: async (from, to) => {
      const [a, b] = [await canvasPoint(page, from), await canvasPoint(page, to)];
      await page.mouse.move(...a);
      await page.mouse.down();
      await page.mouse.move(...b, { steps: 6 });
      await page.mouse.up();
    },
  };
}

const controls = {
  ArrowUp: '#pad .up', ArrowDown: '#pad .down', ArrowLeft: '#pad .left', ArrowRight: '#pad .right', Enter: '#action',
};

export function finger(page) {
  const centre = (selector) => page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return r.width >= 44 && r.height >= 44 ? [r.left + r.width / 2, r.top + r.height / 2] : null;
  });
  return {
    ...common(page),
    press: async (key) => {
      const at = await centre(controls[key]);
      if (!at) throw new Error(`no ${key} button of at least 44 CSS px to tap`);
      await page.touchscreen.tap(...at);
    },
    // A finger's second tap lands a little off the first: 6 CSS px across
    // and 5 up, well beyond a mouse's double-click distance.
    click: async (p, count = 1) => {
      const [x, y] = await canvasPoint(page, p);
      for (let i = 0; i < count; ++i) await page.touchscreen.tap(x + (i % 2) * 6, y - (i % 2) * 5);
    },
    drag: async (from, to) => {
      const [a, b] = [await canvasPoint(page, from), await canvasPoint(page, to)];
      await page.touchscreen.touchStart(...a);
      for (let i = 1; i <= 6; ++i) await page.touchscreen.touchMove(a[0] + (b[0] - a[0]) * i / 6, a[1] + (b[1] - a[1]) * i / 6);
      await page.touchscreen.touchEnd();
    },
  };
}
