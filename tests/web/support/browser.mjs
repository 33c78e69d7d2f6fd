// Debian's Chromium, driven by Playwright, as a landscape tablet of high density that is used by touch.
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

/// The browser's temporary files, the sound system's among them, go into a folder that the run removes.
async function environment() {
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

/// Fails the test on a page error or a console error, which a sound page never gives.
export function watchForFaults(page) {
  const faults = [];
  page.on('pageerror', error => faults.push(`page error: ${error.message}`));
  page.on('console', message => {
    if (message.type() === 'error') faults.push(`console error: ${message.text()}`);
  });
  return faults;
}
