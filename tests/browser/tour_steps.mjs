// The tour of the game as a player takes it, whatever drives the browser:
// walk to the toilet, the bed, the fridge (eat, OK) and the computer (a
// message, the box dragged, a new message to it where it was dropped, closed
// by its close button and opened anew at its place; a click on the desktop
// behind it, then a message that brings it forward with the keys, Enter
// answering it; the start menu back to the room), then leave. A player hands over the input (a keyboard and a mouse, or a
// finger on the touch controls) and reads the page; at each step the canvas
// is kept with the number of events that made it, for the native frames.

// Display pixels of what the tour visits (twips / 15).
const exitCaption = [749, 572];
const sausage = [366, 433];
const fridgeOk = [680, 296];
const myComputer = [68, 44];
const anotherIcon = [520, 48]; // top right, clear of the box wherever the tour drags it
const besideTheBox = [450, 300]; // bare teal, clear of the box at its place
const startButton = [52, 460];
const startMenu = [38, 400];
const boxTitle = [200, 140];
const titleStart = [131, 140]; // the title bar's left end, left of the title
const boxDragTo = [330, 230];
const boxClose = [412 + 130, 140 + 90]; // where the close button went with the box
const boxOk = [275, 252];

// The canvas, how many events made it, and whether the whole canvas lay in
// the visible viewport, read at one moment.
function readCanvas() {
  const c = document.getElementById('canvas');
  const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let binary = '';
  for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
  const session = UTF8ToString(Module._odnushka_session());
  const r = c.getBoundingClientRect();
  const v = window.visualViewport || { offsetLeft: 0, offsetTop: 0, width: innerWidth, height: innerHeight };
  const inView = r.left >= v.offsetLeft - 0.01 && r.top >= v.offsetTop - 0.01 &&
                 r.right <= v.offsetLeft + v.width + 0.01 && r.bottom <= v.offsetTop + v.height + 0.01;
  return { rgba: btoa(binary), events: session.split('\n').filter((l) => l).length,
           inView, rect: [r.left, r.top, r.width, r.height].map((n) => +n.toFixed(2)) };
}

export async function takeTour(player, report) {
  const shots = [];
  const pixel = (shot, [x, y]) => [...shot.rgba.subarray(4 * (y * 800 + x), 4 * (y * 800 + x) + 3)];
  const expect = (what, point, colour) => {
    const seen = pixel(shots.at(-1), point);
    if (seen.join() !== colour.join()) report(`${shots.at(-1).what}: ${what}: ${seen} at ${point}`);
  };
  const shoot = async (what) => {
    const shot = await player.evaluate(readCanvas);
    if (!shot.inView) report(`${what}: the canvas at ${shot.rect} is not all in the visible viewport`);
    shots.push({ what, events: shot.events, rgba: Buffer.from(shot.rgba, 'base64') });
  };
  const keys = async (name, times = 1) => {
    for (let i = 0; i < times; ++i) await player.press(name);
  };

  await shoot('the room');
  if (player.hover) {
    await player.hover(exitCaption);
    await shoot('the exit caption hovered');
    await player.hover([400, 300]);
  }
  await keys('ArrowUp', 12);
  await keys('ArrowLeft', 11);
  await keys('Enter');
  await shoot('seated on the toilet');
  await keys('ArrowRight');
  await shoot('beside the toilet again');
  await keys('ArrowUp');
  await keys('ArrowRight', 8);
  await keys('Enter');
  await shoot('lying on the mattress');
  await keys('ArrowDown');
  await shoot('up from the mattress');
  await keys('ArrowRight', 15);
  await keys('ArrowDown', 6);
  await keys('Enter');
  await shoot('the fridge');
  expect('the fridge inside', [324, 324], [255, 255, 255]);
  await player.click(sausage);
  await shoot('the sausage eaten');
  await player.click(fridgeOk);
  await shoot('the room after the fridge');
  expect('the room\'s floor', [324, 324], [128, 128, 128]);
  await keys('ArrowDown', 7);
  await keys('ArrowLeft', 16);
  await keys('Enter');
  await shoot('the computer');
  expect('the desktop\'s teal', [324, 224], [0, 127, 127]);
  await player.click(myComputer, 2);
  await shoot('the message');
  expect('an active title bar', titleStart, [0, 0, 128]);
  await player.drag(boxTitle, boxDragTo);
  await shoot('the box dragged');
  const moved = [titleStart[0] + 130, titleStart[1] + 90];
  expect('the title bar moved', moved, [0, 0, 128]);
  expect('the desktop where it was', titleStart, [0, 127, 127]);
  await player.click(anotherIcon, 2);
  await shoot('a new message to the dragged box');
  expect('the title bar where it was dropped', moved, [0, 0, 128]);
  expect('the desktop where it opened', titleStart, [0, 127, 127]);
  await player.click(boxClose);
  await shoot('the box closed by its close button');
  expect('no title bar', moved, [0, 127, 127]);
  await player.click(myComputer, 2);
  await shoot('the message again');
  expect('the box at its stored place', titleStart, [0, 0, 128]);
  await player.click(besideTheBox);
  await shoot('the desktop behind the box clicked');
  expect('the box\'s title bar let go of the keys', titleStart, [128, 128, 128]);
  await player.click(anotherIcon, 2);
  await shoot('a message after the click behind the box');
  expect('the box in front with the keys', titleStart, [0, 0, 128]);
  await keys('Enter');
  await shoot('the box answered by Enter');
  expect('no title bar', titleStart, [0, 127, 127]);
  await player.click(myComputer, 2);
  await shoot('the message to take back to the room');
  expect('the box at its stored place', titleStart, [0, 0, 128]);
  await player.click(startButton);
  await shoot('the start menu');
  expect('the start menu\'s band', [38, 400], [0, 0, 127]);
  await player.click(startMenu);
  await shoot('the room with the box above it');
  expect('an inactive title bar over the room', titleStart, [128, 128, 128]);
  expect('the box\'s OK button', boxOk, [192, 192, 192]);
  await player.click(boxOk);
  await shoot('the box gone');
  expect('the room where the box was', boxTitle, [192, 192, 192]);
  await player.click(exitCaption);
  await player.waitFor(() => getComputedStyle(document.getElementById('ended')).display !== 'none');
  const ended = await player.evaluate(() => document.getElementById('ended').innerText);
  if (!/окончена/i.test(ended)) report(`the end: the page says "${ended}"`);
  await shoot('the end');
  return shots;
}
