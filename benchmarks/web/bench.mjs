// The browser's build in Debian's Chromium, headless, as a landscape tablet, beside the native build in the same run:
// what a first visit downloads, the time from navigation to the first picture with the site kept (in Firefox ESR and
// WebKitGTK too, side by side, as tests/web/support/engines.mjs drives them), and, along the
// whole game's route, the game's own work in each tick (the tick and the draw list) in both builds, the page's
// whole frames and the program's memory at its largest. Run by `scripts/bench --web`, on a quiet machine.
//
// The native build follows the route tick after tick, with nothing in between. So the page follows it twice: once
// one tick a frame, as it plays, where each tick comes after the browser has drawn and waited for the display, and
// once several ticks a frame, where all but the first come right after the tick before, as in the native loop.
//
// SITE and TEST_SITE are the two sites (build-web/site, build-web-test/site), ROUTE the desktop's `route` program
// and RUNS how many times each figure is measured. COMPARE_START_SITE, another build's site, has its first picture
// measured in the three engines in the same rounds as SITE's. COMPARE_SITE, another test build's site, follows the
// route one tick a frame in the same rounds, and at the end is left alone on its screens beside this one
// (rest.mjs). `--rest` measures only that, and `--start` only the first picture in the three engines.
// `--play [name=site ...]` measures only the page's whole frames along the route, one tick a frame, for each named test
// site in turn in every round (by default this one and COMPARE_SITE's).
import {execFileSync} from 'node:child_process';
import {cp, readFile, writeFile} from 'node:fs/promises';
import {availableParallelism, cpus, loadavg} from 'node:os';
import {dirname, extname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {brotliCompressSync, gzipSync} from 'node:zlib';

import {launch, tablet} from '../../tests/web/support/browser.mjs';
import {engines} from '../../tests/web/support/engines.mjs';
import {soundWaitsForATap, until, withoutThePagesPolicy} from '../../tests/web/support/game.mjs';
import {reportAtRest} from './rest.mjs';
import {scratchFolder} from '../../tests/web/support/scratch.mjs';
import {StaticHost} from '../../tests/web/support/server.mjs';
import {listSite} from '../../tests/web/support/site.mjs';

// Debian 12's Node.js 18 has no `import.meta.dirname`.
const root = join(dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.SITE ?? join(root, 'build-web/site');
const testSite = process.env.TEST_SITE ?? join(root, 'build-web-test/site');
const routeProgram = process.env.ROUTE ?? join(root, 'build/route');
const runs = Number(process.env.RUNS ?? 5);
const compareSite = process.env.COMPARE_SITE;
/// In the page's second pass over the route.
const ticksInARow = 8;

// Sound starts without a tap here, so that nothing but the route gives the game input.
const browserOptions = ['--autoplay-policy=no-user-gesture-required'];
// Only a page isolated from other sites gets a clock finer than a tenth of a millisecond; the game uses nothing else
// that isolation brings.
const isolated = {'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp'};

/// What static hosts commonly compress as they serve it: text, and on many the program. Pictures, sounds and the
/// unit files, which hold compressed pictures and sounds, are served as they are.
const textTypes = new Set(['.html', '.js', '.css', '.json', '.svg', '.webmanifest']);

// Statistics over runs.

const median = values => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const spread = values => `${fixed(Math.min(...values))}–${fixed(Math.max(...values))}`;
const fixed = (value, digits = 2) => value.toFixed(digits);
const megabytes = bytes => `${(bytes / 1e6).toFixed(2)} MB`;

function table(rows) {
  const widths = rows[0].map((_, column) => Math.max(...rows.map(row => String(row[column]).length)));
  return rows.map(row => row.map((cell, i) => String(cell).padStart(widths[i])).join('  ')).join('\n');
}

// The page.

/// Notes when the page first draws with WebGL: the first picture that the game shows.
function watchFirstPicture() {
  const proto = WebGLRenderingContext.prototype;
  for (const name of ['drawArrays', 'drawElements']) {
    const draw = proto[name];
    proto[name] = function (...args) {
      window.firstPicture ??= performance.now();
      return draw.apply(this, args);
    };
  }
}

async function tabletContext(browser) {
  const context = await browser.newContext({...tablet});
  await context.addInitScript(watchFirstPicture);
  return context;
}

/// Once the site is kept for offline play, the game has drawn its first picture and the page has read the units
/// that it reads after it (start.js), as a tablet's page has long before its child comes back: WebKit's cache would
/// hand the next page its files only after those.
function isKeptDrawnAndRead() {
  return navigator.serviceWorker.controller && window.firstPicture &&
    (typeof wumblePage === 'undefined' || !wumblePage.unitsComing?.size);
}

async function untilKeptAndDrawn(page) {
  await page.waitForFunction(isKeptDrawnAndRead, null, {timeout: 300000, polling: 100});
}

// The figures.

/// The site on a new host, visited once by a new tablet, until it is kept and drawn.
async function visitSite(browser) {
  const host = await new StaticHost(site).start();
  const context = await tabletContext(browser);
  const page = await context.newPage();
  await page.goto(host.address);
  await untilKeptAndDrawn(page);
  return {host, context, page};
}

async function firstVisit(browser) {
  const {host, context} = await visitSite(browser);
  await context.close();
  await host.stop();

  const files = [];
  for (const path of host.requests) {
    const bytes = await readFile(join(site, path));
    files.push({
      path, stored: bytes.length, gzip: gzipSync(bytes).length,
      brotli: brotliCompressSync(bytes).length, compressed: textTypes.has(extname(path)),
    });
  }
  return {files, sent: host.bytesSent};
}

/// Milliseconds from navigation to the first picture, on a second visit, when the site is kept.
async function cachedStart(browser) {
  const {host, context, page: first} = await visitSite(browser);
  await first.close();
  const page = await context.newPage();
  const asked = host.requests.length;
  await page.goto(host.address);
  await untilKeptAndDrawn(page);
  const milliseconds = await page.evaluate(() => window.firstPicture);
  const fetched = host.requests.slice(asked);
  await context.close();
  await host.stop();
  return {milliseconds, fetched};
}

/// A copy of the site whose page notes its first picture by a script of its own, the first of the page: WebKit's
/// driver runs none before the page's, so the three engines are all measured so. The script also holds the sound back
/// until a tap, as tablets' browsers do and Firefox and WebKit do here, so that in all three the game's first picture
/// comes with the hint hand that asks for that tap.
async function siteThatNotesItsFirstPicture(site) {
  const folder = await scratchFolder('noted');
  await cp(site, folder, {recursive: true});
  await writeFile(join(folder, 'first-picture.js'), `(${watchFirstPicture})();\n(${soundWaitsForATap})();\n`);
  const page = join(folder, 'index.html');
  const text = await readFile(page, 'utf8');
  const first = text.indexOf('<script');
  await writeFile(page, `${text.slice(0, first)}<script src="first-picture.js"></script>\n  ${text.slice(first)}`);
  listSite(folder);
  return folder;
}

/// Milliseconds from navigation to the first picture on a second visit, the site kept, in each engine of tablets'
/// browsers, for each of `sites` (by name), a run of each in turn so that all meet the same load. A driver whose
/// scripts the page's policy refuses gets the page without it (`keepsThePagesPolicy` of engines.mjs).
async function startsInEngines(sites) {
  const folders = {};
  for (const [siteName, folder] of Object.entries(sites)) {
    const noted = await siteThatNotesItsFirstPicture(folder);
    folders[siteName] = {kept: noted, withoutPolicy: await withoutThePagesPolicy(noted)};
  }
  const browsers = {};
  const starts = {};
  try {
    for (const [name, engine] of Object.entries(engines)) {
      browsers[name] = await engine.launch();
      for (const siteName of Object.keys(sites)) starts[siteName] = {...starts[siteName], [name]: []};
    }
    for (let run = 0; run < runs; run++) {
      for (const [name, browser] of Object.entries(browsers)) {
        for (const [siteName, folder] of Object.entries(folders)) {
          const host = await new StaticHost(engines[name].keepsThePagesPolicy ? folder.kept : folder.withoutPolicy)
            .start();
          const tab = await browser.newTab();
          await tab.goto(host.address);
          await until(tab, isKeptDrawnAndRead, null, {timeout: 300000});
          await tab.goto(`${host.address}?again`);
          starts[siteName][name].push(await until(tab, () => window.firstPicture, null, {timeout: 300000}));
          await tab.close();
          await host.stop();
        }
      }
    }
  } finally {
    for (const browser of Object.values(browsers)) await browser.close();
  }
  return starts;
}

function sitesToStart() {
  const compared = process.env.COMPARE_START_SITE;
  return {this: site, ...(compared ? {compared} : {})};
}

function reportStartsInEngines(starts) {
  console.log(`\nNavigation to the first picture, the site kept, in the three engines side by side, ms, ` +
    `${runs} runs of each in turn (load ${loadavg().map(load => fixed(load)).join(' ')}):`);
  const rows = [['site', 'engine', 'median', 'spread', 'to Chromium']];
  for (const [siteName, bySite] of Object.entries(starts)) {
    const chromium = median(bySite.chromium);
    for (const [name, times] of Object.entries(bySite)) {
      rows.push([siteName, name, fixed(median(times), 0), spread(times), fixed(median(times) / chromium)]);
    }
  }
  console.log(table(rows));
}

/// The copies of the files that the offline worker keeps lack the isolation's headers, so the route is followed
/// in a browser without offline play: its page loads the game straight from the host.
function withoutOfflinePlay() {
  delete Navigator.prototype.serviceWorker;
}

async function followInPage(browser, route, ticksPerFrame, site = testSite) {
  const host = await new StaticHost(site, {headers: isolated}).start();
  const context = await browser.newContext({...tablet});
  await context.addInitScript(withoutOfflinePlay);
  const page = await context.newPage();
  const faults = [];
  page.on('pageerror', error => faults.push(error.message));
  await page.goto(`${host.address}?held&seed=1`);
  await page.waitForFunction(() => window.wumbleFollow && wumbleDevice.mayPlay() && crossOriginIsolated, null,
    {timeout: 300000, polling: 100});
  try {
    return await page.evaluate(([route, ticks]) => window.wumbleFollow(route, ticks), [route, ticksPerFrame]);
  } finally {
    await context.close();
    await host.stop();
    if (faults.length) throw new Error(`the page failed: ${faults.join('; ')}`);
  }
}

/// The route that the native build writes, in a file of its own and as text for the page.
async function writeTheRoute() {
  const routeFile = join(await scratchFolder('route'), 'route.txt');
  console.log(`\n${execFileSync(routeProgram, ['--write', routeFile], {encoding: 'utf8'}).trim()} on the route.`);
  return {routeFile, route: await readFile(routeFile, 'utf8')};
}

function followNatively(routeFile) {
  return JSON.parse(execFileSync(routeProgram, [routeFile], {encoding: 'utf8'}));
}

// The report.

function reportDownload({files, sent}) {
  const sum = (key, only = () => true) => files.filter(only).reduce((total, file) => total + file[key], 0);
  const served = key => files.reduce((total, file) => total + (file.compressed ? file[key] : file.stored), 0);
  console.log('\nA first visit downloads (each file as asked for; * marks what hosts commonly compress):');
  console.log(table([['file', 'stored', 'gzip', 'brotli'], ...files.map(file =>
    [file.path + (file.compressed ? ' *' : ''), file.stored, file.gzip, file.brotli])]));
  console.log(`${files.length} requests, ${megabytes(sum('stored'))} as stored (the host sent ${megabytes(sent)});`);
  console.log(`with * compressed: ${megabytes(served('gzip'))} by gzip, ${megabytes(served('brotli'))} by brotli;`);
  const program = file => file.path.endsWith('.wasm');
  const withProgram = key => served(key) - sum('stored', program) + sum(key, program);
  console.log(`and the programs (.wasm) too: ${megabytes(withProgram('gzip'))} by gzip, ` +
    `${megabytes(withProgram('brotli'))} by brotli. Everything by brotli: ${megabytes(sum('brotli'))}.`);
}

function reportStart(starts) {
  const times = starts.map(start => start.milliseconds);
  console.log(`\nNavigation to the first picture, the site kept: median ${fixed(median(times), 0)} ms, ` +
    `${spread(times)} ms over ${times.length} runs; fetched meanwhile: ${[...new Set(starts.flatMap(s => s.fetched))]
      .join(', ') || 'nothing'}.`);
}

/// For each stage, the median over runs of a figure of its summary, and the spread.
function byStage(reports, part, figure) {
  const stages = Object.keys(reports[0][part]).map(Number).sort((a, b) => a - b);
  return stages.map(stage => {
    const values = reports.map(report => report[part][stage][figure]);
    return {stage, median: median(values), values};
  });
}

/// The mean over all frames of the route, from the stages' means.
function meanOverAll(report, part) {
  const stages = Object.values(report[part]);
  const frames = stages.reduce((total, stage) => total + stage.frames, 0);
  return stages.reduce((total, stage) => total + stage.mean * stage.frames, 0) / frames;
}

/// The page's `part` against the native build's own work, by stage and over the whole route.
function reportOwnWork(title, page, part, native) {
  console.log(`\n${title}, ms, median over runs (and spread):`);
  const rows = [['stage', 'ticks', 'native p50', 'page p50', 'native p99', 'page p99', 'mean ratio']];
  const pageMeans = byStage(page, part, 'mean');
  const nativeMeans = byStage(native, 'own', 'mean');
  const columns = ['p50', 'p99'].flatMap(figure => [byStage(native, 'own', figure), byStage(page, part, figure)]);
  pageMeans.forEach(({stage, median: pageMean}, i) => {
    rows.push([stage, page[0][part][stage].frames, ...columns.map(column =>
      `${fixed(column[i].median, 3)} (${spread(column[i].values)})`), fixed(pageMean / nativeMeans[i].median)]);
  });
  console.log(table(rows));
  const ratios = page.map((report, i) => meanOverAll(report, part) / meanOverAll(native[i], 'own'));
  console.log(`Over the whole route, the page's mean is ${fixed(median(ratios))} times the native build's ` +
    `(${spread(ratios)} over ${ratios.length} runs); native ${fixed(median(native.map(r => meanOverAll(r, 'own'))), 3)}` +
    ` ms, page ${fixed(median(page.map(r => meanOverAll(r, part))), 3)} ms a tick.`);
}

/// The page's whole frames by stage: median over runs of each figure, and its spread.
function reportWholeFrames(title, page) {
  console.log(`\n${title}, ms, median over runs:`);
  const whole = ['p50', 'p99', 'max'].map(figure => byStage(page, 'whole', figure));
  console.log(table([['stage', 'p50', 'p99', 'max'], ...whole[0].map(({stage}, i) =>
    [stage, ...whole.map(column => `${fixed(column[i].median)} (${spread(column[i].values)})`)])]));
  const heaviest = [...whole[1]].sort((a, b) => b.median - a.median).slice(0, 3);
  console.log(`Heaviest by p99: ${heaviest.map(({stage, median: p99}) => `stage ${stage} (${fixed(p99)} ms)`)
    .join(', ')}.`);
  return whole[1];
}

/// Stage by stage, the p99 of the page's whole frames against another build's, from the same rounds.
function reportWholeAgainst(p99, comparedP99) {
  const rows = p99.map(({stage, median: now}, i) => [stage, fixed(now), fixed(comparedP99[i].median),
    fixed(now / comparedP99[i].median)]);
  console.log('\nThe whole frame\'s p99 against the compared build\'s, ms, median over runs:');
  console.log(table([['stage', 'this', 'compared', 'ratio'], ...rows]));
  const slower = rows.filter(row => Number(row[3]) > 1);
  console.log(`Slower in ${slower.length} of ${rows.length} stages and screens` +
    `${slower.length ? `: ${slower.map(row => `${row[0]} (${row[3]} times)`).join(', ')}` : ''}.`);
}

function reportFrames(page, inARow, native, compared) {
  reportOwnWork(`The game's own work in a tick (tick and draw list), tick after tick: the native build's every tick, ` +
    `the page's in a row, ${ticksInARow} a frame, but the first`, inARow, 'inARow', native);
  reportOwnWork('The same in play, one tick a frame: the page\'s, each after the browser\'s own work, against the ' +
    'native build\'s tick after tick', page, 'own', native);

  const p99 = reportWholeFrames('The page\'s whole frames (its main loop: input, tick, draw list and drawing)', page);
  if (compared.length) {
    reportWholeAgainst(p99, reportWholeFrames('The same in the compared build (COMPARE_SITE), in the same rounds',
      compared));
  }

  const heaps = page.map(report => report.heapBytes);
  const used = page.map(report => report.usedBytes);
  console.log(`\nThe program's memory at its largest over the whole game: ${megabytes(median(heaps))} ` +
    `(${spread(heaps.map(bytes => bytes / 1e6))} MB over ${heaps.length} runs), of which the allocator took at ` +
    `most ${megabytes(median(used))} (${spread(used.map(bytes => bytes / 1e6))} MB).`);
}

/// The start and the route, then the page at rest; `--rest` measures only the page at rest, `--start` only the
/// first picture in the three engines.
async function main() {
  if (process.argv.includes('--start')) {
    console.log(`${cpus()[0].model}, ${availableParallelism()} cores; load ${loadavg().map(load => fixed(load))
      .join(' ')}; ${runs} runs.`);
    reportStartsInEngines(await startsInEngines(sitesToStart()));
    return;
  }
  const browser = await launch(browserOptions);
  console.log(`${cpus()[0].model}, ${availableParallelism()} cores; Chromium ${browser.version()}, headless; ` +
    `load ${loadavg().map(load => fixed(load)).join(' ')}; ${runs} runs.`);
  try {
    if (process.argv.includes('--play')) return await playInTurn(browser);
    if (!process.argv.includes('--rest')) await startAndRoute(browser);
    await reportAtRest(browser, {game: testSite, ...(compareSite ? {compared: compareSite} : {})}, runs);
  } finally {
    await browser.close();
  }
  console.log(`\nLoad at the end: ${loadavg().map(load => fixed(load)).join(' ')}.`);
}

/// The sites that `--play` names, or this one and the compared one.
function sitesToPlay() {
  const named = process.argv.slice(process.argv.indexOf('--play') + 1).filter(arg => arg.includes('='));
  const pairs = named.map(arg => [arg.slice(0, arg.indexOf('=')), arg.slice(arg.indexOf('=') + 1)]);
  return pairs.length ? pairs : [['this', testSite], ...(compareSite ? [['compared', compareSite]] : [])];
}

/// The page's whole frames in play, the sites in turn in each round, so that all meet the same load: each stage's
/// p99 in every round, its sum over the stages, and how far the rounds of one site spread.
async function playInTurn(browser) {
  const sites = sitesToPlay();
  const {route} = await writeTheRoute();
  const rounds = [];
  for (let run = 0; run < runs; run++) {
    const round = {load: loadavg()[0], p99: {}};
    for (const [name, folder] of sites) {
      const report = await followInPage(browser, route, 1, folder);
      const p99ByStage = Object.entries(report.whole).map(([stage, figures]) => [stage, figures.p99]);
      round.p99[name] = Object.fromEntries(p99ByStage);
      // As each run ends, so that a round cut short keeps what it measured.
      const p99s = Object.values(round.p99[name]);
      const sum = p99s.reduce((total, p99) => total + p99, 0);
      console.log(`Round ${run + 1}, ${name}: the stages' p99 add up to ${fixed(sum, 1)} ms ` +
        `(load ${fixed(loadavg()[0], 1)}): ${p99s.map(p99 => fixed(p99)).join(' ')}`);
    }
    round.loadAtEnd = loadavg()[0];
    rounds.push(round);
  }
  const stages = Object.keys(rounds[0].p99[sites[0][0]]).map(Number).sort((a, b) => a - b);
  const header = ['stage', ...sites.flatMap(([name]) => rounds.map((_, run) => `${name} ${run + 1}`))];
  const rows = stages.map(stage => [stage, ...sites.flatMap(([name]) => rounds.map(round =>
    fixed(round.p99[name][stage])))]);
  const sums = sites.flatMap(([name]) => rounds.map(round =>
    fixed(stages.reduce((total, stage) => total + round.p99[name][stage], 0), 1)));
  console.log('\nThe page\'s whole frame\'s p99 in play by stage, ms, each site in each round:');
  console.log(table([header, ...rows, ['sum', ...sums]]));
  console.log(`Rounds' load at the start and the end: ${rounds.map(round =>
    `${fixed(round.load, 1)}–${fixed(round.loadAtEnd, 1)}`).join(', ')}.`);
}

async function startAndRoute(browser) {
  reportDownload(await firstVisit(browser));

  const starts = [];
  for (let run = 0; run < runs; run++) starts.push(await cachedStart(browser));
  reportStart(starts);
  reportStartsInEngines(await startsInEngines(sitesToStart()));

  const {routeFile, route} = await writeTheRoute();
  const page = [];
  const inARow = [];
  const native = [];
  const compared = [];
  for (let run = 0; run < runs; run++) {
    native.push(followNatively(routeFile));
    page.push(await followInPage(browser, route, 1));
    inARow.push(await followInPage(browser, route, ticksInARow));
    if (compareSite) compared.push(await followInPage(browser, route, 1, compareSite));
  }
  reportFrames(page, inARow, native, compared);
}

await main();
