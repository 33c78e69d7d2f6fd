// Calls that come before the decoder's program has loaded are answered as soon as it has: Emscripten's own glue would
// hold them until its next look, a tenth of a second later, which the game's first pictures waited for.
(() => {
  const answer = onmessage;
  const early = [];
  onmessage = message => (runtimeInitialized ? answer(message) : early.push(message));
  Module.onRuntimeInitialized = () => early.splice(0).forEach(answer);
})();
