// Debian's Chromium, driven by Playwright, as a landscape tablet of high density that is used by touch.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {chromium} from 'playwright-core';

import {scratchFolder} from './scratch.mjs';

export const tablet = {viewport: {width: 1280, height: 800}, deviceScaleFactor: 2, hasTouch: true, isMobile: true};

function chromiumOnPath() {
  return process.env.CHROMIUM ?? execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
}

const options = {
  executablePath: chromiumOnPath(),
  // What would reach out to the internet, which the tests neither need nor may have.
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
};

/// The browser's temporary files, the sound system's among them, go into a folder that the run removes: in each
/// engine that the tests drive.
export async function environment() {
  return {...process.env, TMPDIR: await scratchFolder('browser')};
}

/// `extra` arguments make another browser, such as one without WebGL.
export async function launch(extra = []) {
  return chromium.launch({...options, args: [...options.args, ...extra], env: await environment()});
}

/// A browser with a profile of its own on disk, as a user's is: only there does it consider installing a site.
export async function launchWithProfile() {
  return chromium.launchPersistentContext(await scratchFolder('profile'), {...options, ...tablet, env: await environment()});
}

/// Messages of the console that come from the browser or a library, not from the game's own code, and why they stay.
const othersWarnings = [
  // SDL's sound mixes in a ScriptProcessorNode, which Chromium calls deprecated; what replaces it runs on a thread of
  // its own, and a page from a plain static host, not isolated from other sites, has no threads.
  /ScriptProcessorNode/,
  // Headless Chromium's software GL reads every frame of the canvas back to make up the page, even on a page that
  // never reads a pixel.
  /GPU stall due to ReadPixels/,
  // Firefox would have WebAssembly's newer form of exceptions; Debian 12's Emscripten makes only this one, and
  // exceptions through JavaScript instead cost half as much again in every tick.
  /WebAssembly exception handling 'try' instruction is deprecated/,
];

/// What a sound page never logs: an error, or a warning but those of `othersWarnings`.
export function isFault(type, text) {
  return type === 'error' || (['warn', 'warning'].includes(type) && !othersWarnings.some(known => known.test(text)));
}

/// Fails the test on a page error, a console error or a warning of the game's own, which a sound page never gives.
export function watchForFaults(page) {
  const faults = [];
  page.on('pageerror', error => faults.push(`page error: ${error.message}`));
  page.on('console', message => {
    if (isFault(message.type(), message.text())) faults.push(`console ${message.type()}: ${message.text()}`);
  });
  return faults;
}

/// Fingers through Chromium's own touch events, as `Tab.touch` takes them.
export async function cdpTouch(page) {
  const session = await page.context().newCDPSession(page);
  const types = {start: 'touchStart', move: 'touchMove', end: 'touchEnd'};
  return (type, touchPoints) => session.send('Input.dispatchTouchEvent', {type: types[type], touchPoints});
}

/// What is left of a page's faults once its word on the console that nothing can be kept is taken out; that word must
/// be there.
export function besidesCannotKeep(faults) {
  const said = faults.filter(fault => fault.startsWith('console warning: The progress cannot be kept in this browser'));
  assert.ok(said.length > 0, 'the console says why nothing is kept');
  return faults.filter(fault => !said.includes(fault));
}
