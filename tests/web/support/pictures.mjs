// How far two pictures of the view differ, by ImageMagick: both are first brought to the view's 800 by 480.
import {spawnSync} from 'node:child_process';
import {join} from 'node:path';

import {view} from './child.mjs';

function magick(program, args) {
  const run = spawnSync(program, args, {encoding: 'utf8'});
  if (run.error) throw run.error;
  return run;
}

/// `rms`: the root mean square of the colour differences, from 0 to 1. `share`: the share of pixels whose colour
/// differs by more than `fuzz`. With `part` (`{x, y, width, height}` in view units) only that part of the view is
/// compared. The picture of the differences is left in `folder`.
export function difference(first, second, folder, {fuzz = '12%', part = {x: 0, y: 0, ...view}} = {}) {
  const cut = ['-crop', `${part.width}x${part.height}+${part.x}+${part.y}`, '+repage'];
  const sized = [first, second].map((file, i) => {
    const out = join(folder, `sized-${i}.png`);
    magick('convert', [file, '-alpha', 'off', '-resize', `${view.width}x${view.height}!`, ...cut, out]);
    return out;
  });
  // `compare` writes its metric to standard error, and exits with 1 where the pictures differ at all.
  const metric = args => {
    const {status, stderr} = magick('compare', [...args, ...sized, join(folder, 'difference.png')]);
    if (status > 1) throw new Error(`compare failed: ${stderr}`);
    return stderr;
  };
  const rms = Number(/\(([\d.e-]+)\)/.exec(metric(['-metric', 'RMSE']))[1]);
  const share = Number(metric(['-metric', 'AE', '-fuzz', fuzz])) / (part.width * part.height);
  return {rms, share};
}
