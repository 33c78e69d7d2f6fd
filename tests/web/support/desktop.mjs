// The desktop build's playtest driver as a game that the same child plays: the game on a simulated clock, without
// window or sound, drawn by the game's own renderer when a picture is asked for.
import {spawn} from 'node:child_process';
import {copyFile, mkdir, readdir} from 'node:fs/promises';
import {dirname, join} from 'node:path';
import {createInterface} from 'node:readline';

export class DesktopGame {
  /// `options` are the driver's, such as ['--data-dir', folder].
  constructor(playtest, options = []) {
    this.process = spawn(playtest, options, {stdio: ['pipe', 'pipe', 'inherit']});
    this.replies = [];
    createInterface({input: this.process.stdout}).on('line', line => this.replies.shift()(JSON.parse(line)));
  }

  /// The driver's reply; a bad command or a fault of the game throws.
  async ask(command) {
    const reply = await new Promise(resolve => {
      this.replies.push(resolve);
      this.process.stdin.write(`${command}\n`);
    });
    if (!reply.ok) throw new Error(`${command}: ${reply.error}`);
    if (reply.faults.length) throw new Error(`the game's faults: ${reply.faults.join('; ')}`);
    return reply;
  }

  async object(path) {
    return (await this.ask('tree')).objects.findLast(object => object.path === path);
  }

  status() { return this.ask('state'); }
  async tap([x, y]) { await this.ask(`tap ${x} ${y}`); }
  async wait(ticks) { await this.ask(`tick ${ticks}`); }
  async shot(file) { await this.ask(`shot ${file}`); }

  async close() {
    const exited = new Promise(resolve => this.process.on('exit', resolve));
    this.process.stdin.end();
    await exited;
  }
}

/// A copy of the driver in `folder`, beside the unit files of its build but `unit`, as a host that lacks that file
/// leaves the game. The driver reads the units beside itself.
export async function playtestWithout(playtest, unit, folder) {
  await mkdir(join(folder, 'units'), {recursive: true});
  const units = join(dirname(playtest), 'units');
  for (const file of await readdir(units)) {
    if (file.endsWith('.unit') && file !== `${unit}.unit`) await copyFile(join(units, file), join(folder, 'units', file));
  }
  const copy = join(folder, 'playtest');
  await copyFile(playtest, copy);
  return copy;
}
