// The game in the page as a game that the child plays, through the browser's own touch events and the test build's
// probe. It plays as the page does, or, in a page opened with `?held`, one tick a frame as the test asks for them.
import {firstTouch, until} from './game.mjs';

/// The game's twelve ticks a second.
const tickMilliseconds = 1000 / 12;

export class PageGame {
  /// Once the page has taken the first touch, which lets its sound start and the game play.
  static async of(page, {held = false} = {}) {
    const fingers = await firstTouch(page);
    await until(page, () => wumbleDevice.mayPlay());
    return new PageGame(page, fingers, held);
  }

  constructor(page, fingers, held) {
    this.page = page;
    this.fingers = fingers;
    this.held = held;
  }

  async object(path) {
    return (await this.page.evaluate(path => window.wumbleTree(path), path)).at(-1);
  }

  status() { return this.page.evaluate(() => window.wumbleStatus()); }

  async wait(ticks) {
    if (this.held) {
      await this.page.evaluate(ticks => window.wumbleStep(ticks), ticks);
    } else {
      await this.page.waitForTimeout(ticks * tickMilliseconds);
    }
  }

  /// Held, the game has taken the tap when this returns, as the playtest driver has.
  async tap(point) {
    await this.fingers.tap(point);
    if (this.held) await this.wait(0);
  }
}
