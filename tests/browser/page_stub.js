// Stands in for the game in the page's own tests: puts one frame on the
// canvas the way SDL's window surface does (putImageData on a 2D context)
// and tells the page. The frame is a one-pixel checkerboard, which shows any
// smearing of the scaled canvas at once.
(function () {
  const canvas = Module.canvas;
  const context = canvas.getContext('2d');
  const frame = context.createImageData(canvas.width, canvas.height);
  for (let y = 0; y < canvas.height; ++y) {
    for (let x = 0; x < canvas.width; ++x) {
      const i = (y * canvas.width + x) * 4;
      const light = ((x ^ y) & 1) === 0;
      frame.data[i] = light ? 255 : 0;
      frame.data[i + 1] = light ? 255 : 0;
      frame.data[i + 2] = light ? 255 : 128;
      frame.data[i + 3] = 255;
    }
  }
  context.putImageData(frame, 0, 0);
  Module.odnushkaFirstFrame = performance.now();
})();
