// What the page costs while the child only looks: the processor time of the whole browser (every process that it
// starts: the graphics process, which draws the pages' WebGL and composes the pages, the pages' own and the services)
// and the frames that the page draws each second, with the batches of triangles in each, left alone for a while on
// the logo, the welcome screen, the level selection, a tutorial card, a stage, the pause screen over it and the stage
// with the page hidden, beside a floor page that draws 30 rectangles in WebGL on each animation frame, and pages that
// change as little of their picture as the game's screens do, as often as their ticks come. Each round measures those
// pages and then the game, in the same browser. `scripts/bench --web` runs it through bench.mjs.
import {readdirSync, readFileSync} from 'node:fs';
import {execFileSync} from 'node:child_process';
import {setTimeout as sleep} from 'node:timers/promises';

import {tablet} from '../../tests/web/support/browser.mjs';
import {Child} from '../../tests/web/support/child.mjs';
import {PageGame} from '../../tests/web/support/page_game.mjs';
import {setHidden} from '../../tests/web/support/game.mjs';
import {StaticHost} from '../../tests/web/support/server.mjs';
import {fromTheLogoToTheCards, takeTheGift} from '../../tests/web/support/stories.mjs';

const measuredSeconds = 10;
const settlingSeconds = 5;
const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], {encoding: 'utf8'}));

/// Counts the animation frames in which the page drew anything with WebGL, and the batches of triangles that it sent.
function countFramesDrawn() {
  window.framesDrawn = 0;
  window.batches = 0;
  let frame = 0;
  let drawnIn = -1;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = callback => request(time => {
    frame++;
    callback(time);
  });
  for (const context of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!context) continue;
    for (const name of ['drawArrays', 'drawElements', 'clear']) {
      const draw = context.prototype[name];
      context.prototype[name] = function (...args) {
        if (drawnIn !== frame) {
          drawnIn = frame;
          window.framesDrawn++;
        }
        if (name !== 'clear') window.batches++;
        return draw.apply(this, args);
      };
    }
  }
}

/// The copies that the offline worker keeps would be fetched meanwhile: the game loads straight from the host.
function withoutOfflinePlay() {
  delete Navigator.prototype.serviceWorker;
}

/// The floor page draws 30 rectangles over a cleared canvas on each animation frame that the browser gives it.
const floorPage = () => page(`
gl.enable(gl.SCISSOR_TEST);
let frame = 0;
function draw() {
  requestAnimationFrame(draw);
  frame++;
  gl.scissor(0, 0, canvas.width, canvas.height);
  gl.clearColor(1, 1, 1, 1);
  gl.clear(gl.COLOR_BUFFER_BIT);
  for (let i = 0; i < 30; i++) {
    gl.scissor((i * 97 + frame * 5) % (canvas.width - 200), (i * 53) % (canvas.height - 200), 200, 200);
    gl.clearColor(i / 30, 0.5, 0.8, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
  }
}
requestAnimationFrame(draw);`, {});

/// The least that a page can cost which shows a new picture `rate` times a second, as the game's ticks come, and
/// changes `share` of it each time: it keeps its picture and copies a picture over that share of it, one texel to each
/// pixel, unblended. A screen's share is what `build/shading` finds to differ from one frame to the next. `batches`
/// more copies of one pixel each, each a batch of its own, show what a batch costs apart from its pixels.
const changingPage = (rate, share, batches = 0) => page(`
const side = Math.sqrt(${share});
const width = Math.round(canvas.width * side);
const height = Math.round(canvas.height * side);
const texels = new Uint8Array(width * height * 4).map((_, i) => i * 37);
gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, texels);
for (const [name, value] of [['MIN_FILTER', 'NEAREST'], ['MAG_FILTER', 'NEAREST'], ['WRAP_S', 'CLAMP_TO_EDGE'],
  ['WRAP_T', 'CLAMP_TO_EDGE']]) gl.texParameteri(gl.TEXTURE_2D, gl['TEXTURE_' + name], gl[value]);
const shader = (type, source) => {
  const made = gl.createShader(type);
  gl.shaderSource(made, source);
  gl.compileShader(made);
  return made;
};
const program = gl.createProgram();
gl.attachShader(program, shader(gl.VERTEX_SHADER,
  'attribute vec2 at; varying vec2 texel; void main() { texel = at; gl_Position = vec4(at * 2.0 - 1.0, 0, 1); }'));
gl.attachShader(program, shader(gl.FRAGMENT_SHADER, 'precision mediump float; varying vec2 texel; ' +
  'uniform sampler2D picture; void main() { gl_FragColor = texture2D(picture, texel); }'));
gl.linkProgram(program);
gl.useProgram(program);
gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([0, 0, 1, 0, 0, 1, 1, 1]), gl.STATIC_DRAW);
gl.enableVertexAttribArray(0);
gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
let frame = 0;
let due = 0;
function draw(time) {
  requestAnimationFrame(draw);
  if (time < due) return;
  due = Math.max(due, time - 1000 / ${rate}) + 1000 / ${rate};
  frame++;
  // A pixel's shift each time, so that every frame differs from the one before.
  gl.viewport(frame % 2, 0, width, height);
  gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
  for (let batch = 0; batch < ${batches}; batch++) {
    gl.viewport(batch, frame % 2, 1, 1);
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
  }
}
requestAnimationFrame(draw);`);

/// The graphics that the game's own page asks for.
const likeTheGame = {alpha: false, depth: false, stencil: false, antialias: false, preserveDrawingBuffer: true};

/// A page of one canvas over the whole view.
const page = (script, graphics = likeTheGame) => `<!doctype html>
<body style="margin:0;overflow:hidden"><canvas></canvas><script>
const canvas = document.querySelector('canvas');
canvas.width = innerWidth * devicePixelRatio;
canvas.height = innerHeight * devicePixelRatio;
canvas.style.width = innerWidth + 'px';
canvas.style.height = innerHeight + 'px';
const gl = canvas.getContext('webgl', ${JSON.stringify(graphics)});
${script}
</script>`;

/// The pages beside which the game is measured, by their rows: the floor, and the least that the changes of some
/// screens can cost. A stage, the level selection and the pause screen change 0.005 to 0.017 of the view a tick.
const floorPages = {
  'floor page: 30 rectangles each frame': floorPage(),
  'least for a stage: 0.01 of the view 12 times a second': changingPage(12, 0.01),
  'the same and 60 batches of a pixel': changingPage(12, 0.01, 60),
  'least for the welcome screen: 0.06 12 times a second': changingPage(12, 0.06),
  'least for the logo: 0.075 25 times a second': changingPage(25, 0.075),
};

// Processor time of the browser: all processes beneath this one, each with its kind.

/// Chromium names a process's kind in its arguments; the browser's own process has none.
function kindOf(pid) {
  const kind = readFileSync(`/proc/${pid}/cmdline`, 'utf8').match(/--type=([\w-]+)/)?.[1];
  return {'gpu-process': 'graphics', renderer: 'pages'}[kind] ?? 'other';
}

function descendants() {
  const parents = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const fields = readFileSync(`/proc/${name}/stat`, 'utf8').split(') ')[1].split(' ');
      parents.set(Number(name), {parent: Number(fields[1]), kind: kindOf(name),
        seconds: (Number(fields[11]) + Number(fields[12])) / ticksPerSecond});
    } catch {
      // It has ended meanwhile.
    }
  }
  const found = new Map();
  const add = pid => {
    for (const [child, process] of parents) {
      if (process.parent === pid && !found.has(child)) {
        found.set(child, process);
        add(child);
      }
    }
  };
  add(process.pid);
  return found;
}

/// Shares of a core: the whole browser's, and its graphics process's and pages' processes' within it.
async function measure(page) {
  const before = descendants();
  const counted = () => page.evaluate(() => ({frames: window.framesDrawn, batches: window.batches}));
  const was = await counted();
  const start = performance.now();
  await sleep(measuredSeconds * 1000);
  const after = descendants();
  const seconds = (performance.now() - start) / 1000;
  const now = await counted();
  const frames = now.frames - was.frames;
  const used = {cpu: 0, graphics: 0, pages: 0, other: 0};
  for (const [pid, {kind, seconds: total}] of after) {
    const share = 100 * (total - (before.get(pid)?.seconds ?? 0)) / seconds;
    used.cpu += share;
    used[kind] += share;
  }
  return {...used, fps: frames / seconds, batches: frames ? (now.batches - was.batches) / frames : 0};
}

async function floorRound(browser, content) {
  const context = await browser.newContext({...tablet});
  await context.addInitScript(countFramesDrawn);
  const page = await context.newPage();
  await page.setContent(content);
  await sleep(2000);
  const figures = await measure(page);
  await context.close();
  return figures;
}

async function gameRound(browser, site) {
  const host = await new StaticHost(site).start();
  const context = await browser.newContext({...tablet});
  await context.addInitScript(withoutOfflinePlay);
  await context.addInitScript(countFramesDrawn);
  const page = await context.newPage();
  try {
    await page.goto(host.address);
    const child = new Child(await PageGame.of(page));
    const figures = {logo: await measure(page)};
    const rest = async name => {
      await sleep(settlingSeconds * 1000);
      figures[name] = await measure(page);
    };
    await child.press('bar.bar1.start2');
    await rest('welcome');
    await child.press('welBtns.BtnPlay');
    await takeTheGift(child);
    await rest('selection');
    await child.press('textMC.list.Level1');
    await rest('tutorial');
    await child.press('btnStart');
    await child.awaitStatus('stage 1', status => status.stage === 1);
    await rest('stage');
    await child.press('btnPause');
    await child.awaitStatus('the pause screen', status => status.screen === 'pause');
    await rest('pause');
    await child.press('btnPlay');
    await child.awaitStatus('the stage again', status => status.screen === 'game');
    // Headless, the browser goes on giving a hidden page animation frames, which a browser on a screen stops: so
    // this is the most that a hidden page can cost.
    await setHidden(page, true);
    await rest('hidden');
    return figures;
  } finally {
    await context.close();
    await host.stop();
  }
}

const median = values => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const withSpread = values => `${median(values).toFixed(1)} (${Math.min(...values).toFixed(1)}–` +
  `${Math.max(...values).toFixed(1)})`;

/// `sites` names the test builds of the site to measure, such as {game: 'build-web-test/site'}.
export async function reportAtRest(browser, sites, runs) {
  const floors = Object.fromEntries(Object.keys(floorPages).map(name => [name, []]));
  const games = Object.fromEntries(Object.keys(sites).map(name => [name, []]));
  for (let run = 0; run < runs; run++) {
    for (const [name, content] of Object.entries(floorPages)) floors[name].push(await floorRound(browser, content));
    for (const [name, site] of Object.entries(sites)) games[name].push(await gameRound(browser, site));
  }
  const rows = [['', 'the browser, % of a core', 'its graphics', 'its pages', 'frames drawn a second',
    'batches a frame drawn']];
  const line = (name, results) => rows.push([name, ...['cpu', 'graphics', 'pages', 'fps', 'batches'].map(figure =>
    withSpread(results.map(result => result[figure])))]);
  for (const [name, rounds] of Object.entries(floors)) line(name, rounds);
  for (const [name, rounds] of Object.entries(games)) {
    for (const at of ['logo', 'welcome', 'selection', 'tutorial', 'stage', 'pause', 'hidden']) {
      line(`${name}: ${at}`, rounds.map(round => round[at]));
    }
  }
  const widths = rows[0].map((_, column) => Math.max(...rows.map(row => row[column].length)));
  console.log(`\nAt rest, ${measuredSeconds} s on each screen, median over ${runs} rounds (and spread); the graphics ` +
    `process draws the pages' WebGL and composes them, the pages' processes run their scripts and programs; ` +
    `"hidden" is the stage with the page hidden:`);
  console.log(rows.map(row => row.map((cell, i) => cell.padEnd(widths[i])).join('  ')).join('\n'));
}
