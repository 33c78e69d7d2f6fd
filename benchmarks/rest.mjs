// What the desktop game costs while the child only looks: the processor time of the game and of its display, and the
// frames it shows each second, left alone for a while on the logo, the welcome screen, the level selection and a
// stage, beside the floor program (`build/floor`). Each round runs the floor and then the game, on one virtual
// display of 1600 by 960 that it finds free, so that the two share the machine's load. Run by `scripts/bench`.
//
// BUILD is the build folder (build), RUNS the rounds (5), COMPARE another build's `wumblecat` measured in the same
// rounds, such as the game as it was before a change; DISPLAY_FROM the first display number tried (100).
import {execFileSync, spawn} from 'node:child_process';
import {existsSync, readFileSync} from 'node:fs';
import {cp, mkdtemp} from 'node:fs/promises';
import {availableParallelism, cpus, loadavg} from 'node:os';
import {dirname, join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';

import {DesktopGame} from '../tests/web/support/desktop.mjs';
import {scratchFolder} from '../tests/web/support/scratch.mjs';

// Debian 12's Node.js 18 has no `import.meta.dirname`.
const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const build = process.env.BUILD ?? join(root, 'build');
const runs = Number(process.env.RUNS ?? 5);
const compare = process.env.COMPARE;
const screen = {width: 1600, height: 960};
const view = {width: 800, height: 480};
const measuredSeconds = 10;
const settlingSeconds = 5;
const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], {encoding: 'utf8'}));

// Statistics over runs.

const median = values => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const fixed = (value, digits = 1) => value.toFixed(digits);
const withSpread = values => `${fixed(median(values))} (${fixed(Math.min(...values))}–${fixed(Math.max(...values))})`;

function table(rows) {
  const widths = rows[0].map((_, column) => Math.max(...rows.map(row => String(row[column]).length)));
  return rows.map(row => row.map((cell, i) => String(cell).padEnd(widths[i])).join('  ')).join('\n');
}

// The display.

/// An Xvfb of its own on the first display number from DISPLAY_FROM on that nobody holds.
async function startDisplay() {
  for (let number = Number(process.env.DISPLAY_FROM ?? 100); number < 1000; number++) {
    if (existsSync(`/tmp/.X${number}-lock`) || existsSync(`/tmp/.X11-unix/X${number}`)) continue;
    const server = spawn('Xvfb', [`:${number}`, '-screen', '0', `${screen.width}x${screen.height}x24`, '-nolisten',
      'tcp'], {stdio: 'ignore'});
    const exited = new Promise(resolve => server.once('exit', () => resolve(false)));
    const ready = (async () => {
      while (!existsSync(`/tmp/.X11-unix/X${number}`)) await sleep(50);
      return true;
    })();
    if (await Promise.race([ready, exited])) return {server, display: `:${number}`};
  }
  throw new Error('no free display');
}

// Processor time and frames.

function cpuSeconds(pid) {
  // The fields after the name, which is in parentheses and may hold spaces: utime and stime are the 12th and 13th.
  const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return (Number(fields[11]) + Number(fields[12])) / ticksPerSecond;
}

/// The number of frames shown so far by a program that runs with the present counter.
function presents(file) {
  return existsSync(file) && readFileSync(file).length >= 8 ? Number(readFileSync(file).readBigUint64LE(0)) : 0;
}

/// The share of a core that the program and the display server take over the next seconds, and its frames a second.
async function measure(program, server) {
  const start = {program: cpuSeconds(program.pid), server: cpuSeconds(server.pid), frames: presents(program.counter),
    time: performance.now()};
  await sleep(measuredSeconds * 1000);
  const seconds = (performance.now() - start.time) / 1000;
  return {
    cpu: 100 * (cpuSeconds(program.pid) - start.program) / seconds,
    server: 100 * (cpuSeconds(server.pid) - start.server) / seconds,
    fps: (presents(program.counter) - start.frames) / seconds,
  };
}

// The programs, in the display.

async function startProgram(file, args, display, scratch) {
  const counter = join(await mkdtemp(join(scratch, 'presents-')), 'count');
  const child = spawn(file, args, {
    stdio: ['ignore', 'ignore', 'inherit'],
    env: {...process.env, DISPLAY: display, SDL_AUDIODRIVER: 'dummy', LD_PRELOAD: join(build, 'libpresents.so'),
      PRESENTS_FILE: counter},
  });
  return {child, pid: child.pid, counter};
}

async function stop(program) {
  const exited = new Promise(resolve => program.child.once('exit', resolve));
  program.child.kill('SIGTERM');
  await exited;
}

/// The program's window, once it shows, moved and sized to fill the display: there is no window manager to do it.
function windowOf(display, name) {
  const xdotool = args => execFileSync('xdotool', args,
    {env: {...process.env, DISPLAY: display}, encoding: 'utf8', timeout: 60000}).trim();
  const window = xdotool(['search', '--sync', '--onlyvisible', '--name', name]).split('\n')[0];
  xdotool(['windowmove', '--sync', window, '0', '0', 'windowsize', '--sync', window, String(screen.width),
    String(screen.height)]);
  return window;
}

// The way through the screens, rehearsed in the playtest driver, which says where each button lies and how the
// screen looks once it has settled; the real window is then tapped there until it looks like the next screen.

const way = [
  {screen: 'welcome', button: 'bar.bar1.start2'},
  {screen: 'selection', button: 'welBtns.BtnPlay'},
  {screen: 'tutorial', button: 'textMC.list.Level1'},
  {screen: 'stage', button: 'btnStart'},
];

/// A small picture of the window, to tell the screens apart.
function thumbnail(display, file) {
  execFileSync('sh', ['-c', `import -silent -window root ppm:- | convert ppm:- -scale '40x24!' -alpha off "${file}"`],
    {env: {...process.env, DISPLAY: display}});
}

function differs(display, file, scratch) {
  const now = join(scratch, 'now.png');
  thumbnail(display, now);
  const difference = execFileSync('convert', [now, file, '-compose', 'difference', '-composite', '-format',
    '%[fx:round(1000 * mean)]', 'info:'], {encoding: 'utf8'});
  return Number(difference) >= 45;
}

/// The way, and a save of a player who has had the gift of coins already, so that the level selection opens at rest.
async function rehearse(scratch) {
  const data = join(scratch, 'data');
  const game = new DesktopGame(join(build, 'playtest'), ['--data-dir', data]);
  for (const path of ['bar.bar1.start2', 'welBtns.BtnPlay', 'btnGet']) await tapOnIn(game, path);
  await game.wait(300);
  await game.close();

  const steps = [];

  const again = new DesktopGame(join(build, 'playtest'), ['--data-dir', await copyOf(data, scratch)]);
  for (const step of way) {
    const tapAt = await tapOnIn(again, step.button);
    await again.wait(300);
    const shot = join(scratch, `${step.screen}.png`);
    await again.shot(shot);
    execFileSync('convert', [shot, '-scale', '40x24!', '-alpha', 'off', shot]);
    steps.push({...step, tapAt, shot});
  }
  await again.close();
  return {data, steps};
}

async function tapOnIn(game, path) {
  await game.wait(300);
  const found = (await game.ask('tree')).objects.findLast(object => object.path === path && object.tapAt);
  if (!found) throw new Error(`no ${path} to tap`);
  await game.tap(found.tapAt);
  return found.tapAt;
}

async function copyOf(folder, scratch) {
  const copy = await mkdtemp(join(scratch, 'data-'));
  await cp(folder, copy, {recursive: true});
  return copy;
}

/// Taps the button as often as a child would until the window shows the next screen.
async function goOn(display, window, step, scratch) {
  const [x, y] = step.tapAt;
  for (let tries = 0; differs(display, step.shot, scratch); tries++) {
    if (tries === 60) throw new Error(`the way to the ${step.screen} is blocked`);
    execFileSync('xdotool', ['mousemove', '--window', window, String(Math.round(x * screen.width / view.width)),
      String(Math.round(y * screen.height / view.height)), 'click', '1'], {env: {...process.env, DISPLAY: display}});
    await sleep(1000);
  }
}

/// The game left alone on each screen in turn.
async function atRest(file, display, server, rehearsal, scratch) {
  const game = await startProgram(file, ['--data-dir', await copyOf(rehearsal.data, scratch)],
    display, scratch);
  try {
    const window = windowOf(display, '^WumbleCat$');
    const figures = {logo: await measure(game, server)};
    for (const step of rehearsal.steps) {
      await goOn(display, window, step, scratch);
      await sleep(settlingSeconds * 1000);
      figures[step.screen] = await measure(game, server);
    }
    return figures;
  } finally {
    await stop(game);
  }
}

async function floor(display, server, scratch) {
  const program = await startProgram(join(build, 'floor'), [], display, scratch);
  try {
    windowOf(display, '^Floor$');
    await sleep(2000);
    return await measure(program, server);
  } finally {
    await stop(program);
  }
}

function report(floors, games) {
  const screens = ['logo', 'welcome', 'selection', 'tutorial', 'stage'];
  const rows = [['', 'program, % of a core', 'display server, %', 'frames a second']];
  const line = (name, results) => rows.push([name, ...['cpu', 'server', 'fps'].map(figure =>
    withSpread(results.map(result => result[figure])))]);
  line('floor: 30 rectangles at 60 Hz', floors);
  for (const [name, rounds] of Object.entries(games)) {
    for (const at of screens) line(`${name}: ${at}`, rounds.map(round => round[at]));
  }
  console.log(`\nAt rest, ${measuredSeconds} s on each screen, median over ${floors.length} rounds (and spread):`);
  console.log(table(rows));
}

async function main() {
  const scratch = await scratchFolder('rest');
  const {server, display} = await startDisplay();
  const programs = {game: join(build, 'wumblecat'), ...(compare ? {compared: compare} : {})};
  console.log(`${cpus()[0].model}, ${availableParallelism()} cores; display ${display}, ${screen.width} by ` +
    `${screen.height}, Mesa's software device; load ${loadavg().map(load => fixed(load, 2)).join(' ')}; ${runs} rounds.`);
  try {
    const rehearsal = await rehearse(scratch);
    const floors = [];
    const games = Object.fromEntries(Object.keys(programs).map(name => [name, []]));
    for (let run = 0; run < runs; run++) {
      floors.push(await floor(display, server, scratch));
      for (const [name, file] of Object.entries(programs)) {
        games[name].push(await atRest(file, display, server, rehearsal, scratch));
      }
    }
    report(floors, games);
  } finally {
    server.kill();
  }
  console.log(`Load at the end: ${loadavg().map(load => fixed(load, 2)).join(' ')}.`);
}

await main();
