// A child who plays by the hints, finding where to tap from the game's own objects. It plays any game that answers
// `object(path)` (the topmost shown object of that path, as the playtest driver's `tree` describes it, or nothing),
// `status()` (as the driver's replies give it), `tap([x, y])` in view units and `wait(ticks)`.

export const view = {width: 800, height: 480};

/// Two minutes of the game, at its twelve ticks a second.
const patience = 1440;
/// Long enough for a hint to have popped up.
const ponderTicks = 4;
/// A button that has just come is left to come to rest.
const settlingTicks = 60;
const smallestTarget = 48;

export class Child {
  constructor(game) {
    this.game = game;
  }

  /// Waits a tick at a time until `found` gives something, and returns that.
  async until(what, found) {
    for (let waited = 0; ; waited++) {
      const answer = await found();
      if (answer) return answer;
      if (waited === patience) {
        throw new Error(`waited in vain for ${what}, at ${JSON.stringify(await this.game.status())}`);
      }
      await this.game.wait(1);
    }
  }

  async awaitObject(path, test = () => true) {
    return this.until(path, async () => {
      const object = await this.game.object(path);
      return object && test(object) ? object : null;
    });
  }

  async awaitLabel(path, label) {
    return this.awaitObject(path, object => object.label === label);
  }

  async awaitStatus(what, test) {
    return this.until(what, async () => {
      const status = await this.game.status();
      return test(status) ? status : null;
    });
  }

  /// The hint hand points, and the child has taken a moment to see where.
  async awaitHand(gesture) {
    await this.awaitLabel('hand', gesture);
    await this.game.wait(ponderTicks);
  }

  /// The bubble stands open and asks for this step.
  async awaitBubble(bubble, code) {
    await this.until(`${code} in ${bubble}`, async () =>
      (await this.game.object(bubble))?.label === 'canAct' && (await this.game.object(`${bubble}.hint`))?.label === code);
    await this.game.wait(ponderTicks);
  }

  /// Taps where a tap reports the object, once there is such a point. It must offer a finger enough room.
  async tap(path) {
    const {tapAt, box: [, , width, height]} = await this.awaitObject(path, object => object.tapAt);
    if (width < smallestTarget || height < smallestTarget) throw new Error(`${path} is too small to tap`);
    await this.game.tap(tapAt);
  }

  /// Waits until the button takes taps and has come to rest, and taps it.
  async press(path) {
    await this.awaitObject(path, object => object.tapAt);
    await this.game.wait(settlingTicks);
    await this.tap(path);
  }

  async pick(path) {
    await this.tap(path);
    await this.awaitStatus(`${path} on the finger`, status => status.carrying);
  }

  /// Puts what is carried down on the middle of the part of the object that is in view.
  async dropOn(path) {
    const [x, y, width, height] = (await this.awaitObject(path)).box;
    const left = Math.max(x, 0);
    const top = Math.max(y, 0);
    const right = Math.min(x + width, view.width);
    const bottom = Math.min(y + height, view.height);
    await this.game.wait(ponderTicks);
    await this.game.tap([(left + right) / 2, (top + bottom) / 2]);
    await this.awaitStatus(`${path} to take what was carried`, status => !status.carrying);
  }

  async carry(from, to) {
    await this.pick(from);
    await this.dropOn(to);
  }
}
