#!/usr/bin/env node
// Serves a built site on this machine as a static host would, until stopped.
// Usage: scripts/serve-site.mjs SITE_FOLDER
import {StaticHost} from '../tests/web/support/server.mjs';

const host = await new StaticHost(process.argv[2]).start();
console.log(`The game is at ${host.address} (Ctrl+C stops it).`);
