// The protocol's reference client, in a simulated browser page on the development server's own
// origin, against the real hub over HTTPS. Usage: node hub_peer.js PACKAGES DATA_DIR
//
// The data folder holds three players: AGENTE1 and AGENTE3 are one spin short of finishing a
// challenge, and AGENTE2's mission is over and has not been announced yet.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { createRequire } = require('node:module');

const [packages, dataDir] = process.argv.slice(2);
const load = createRequire(path.join(path.resolve(packages), 'node_modules', 'peer.js'));
const { JSDOM } = load('jsdom');

const config = JSON.parse(fs.readFileSync(path.join(dataDir, 'client.json'), 'utf8'));
const origin = `https://${config.backend.domain}`;
const apiKey = fs.readFileSync(path.join(dataDir, 'api-key'), 'utf8').trim();

const { window } = new JSDOM('<!DOCTYPE html><title>hub peer</title>', {
  url: `${origin}/`,
  runScripts: 'outside-only',
});
for (const library of ['jquery/dist/jquery.js', 'signalr/jquery.signalR.js']) {
  window.eval(fs.readFileSync(load.resolve(library), 'utf8'));
}
const $ = window.jQuery;
// After a lost poll the client waits this long before it reconnects; the default, 3 s, only slows
// the run down.
$.signalR.transports.longPolling.reconnectDelay = 1500;

// Every request of the page, in order, with what it sent and its reply's status once it has one.
const requests = [];
const { open, send } = window.XMLHttpRequest.prototype;
window.XMLHttpRequest.prototype.open = function (method, url, ...rest) {
  this.seen = { method, url: new window.URL(url, window.location.href), body: '', status: null };
  requests.push(this.seen);
  return open.call(this, method, url, ...rest);
};
window.XMLHttpRequest.prototype.send = function (body) {
  this.seen.body = body ?? '';
  this.addEventListener('loadend', () => {
    this.seen.status = this.status;
  });
  return send.call(this, body);
};
const actionOf = (request) => request.url.pathname.replace(/^\/signalr\//, '');
const hubRequests = (since, action) =>
  requests
    .slice(since)
    .filter((request) => request.url.pathname.startsWith('/signalr/'))
    .filter((request) => !action || actionOf(request) === action);
const cursorOf = (request) => new window.URLSearchParams(request.body).get('messageId');

let failures = 0;
function check(condition, what) {
  console.log(`${condition ? 'ok' : 'FAILED'}: ${what}`);
  if (!condition) failures += 1;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
async function waitFor(condition, seconds = 10) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(20)) {
    if (condition()) return true;
  }
  return condition();
}

// A spin on the bottom game at the smallest bet that counts for challenges, as the game sends it.
async function spin(player) {
  const reply = await fetch(`${origin}/api/games/${config.gameName}/${player}/play`, {
    method: 'POST',
    headers: { DeviceInfo: apiKey, 'Content-Type': 'application/json' },
    body: JSON.stringify({ lines: 1, betsPerLine: 1000 }),
  });
  check(reply.status === 200, `${player} spins (${reply.status})`);
}

// Opens the push channel for a player, as the game does, and gathers what it hears.
async function connect(player) {
  const connection = $.hubConnection(`${origin}/signalr`, {
    useDefaultPath: false,
    qs: { name: player, source: config.gameName },
  });
  const hub = connection.createHubProxy('ChallengesHub');
  const peer = { player, connection, first: requests.length, calls: [], errors: [] };
  for (const method of ['OnChallengeCompleted', 'OnMissionFinished']) {
    hub.on(method, (...args) => peer.calls.push([method, args]));
  }
  connection.error((error) => peer.errors.push(String(error?.message ?? error)));
  connection.reconnected(() => {
    peer.reconnected = true;
  });
  connection.disconnected(() => {
    peer.disconnected = true;
  });

  const outcome = await new Promise((resolve) => {
    connection
      .start({ transport: 'longPolling', pingInterval: 200 })
      .done(() => resolve('connected'))
      .fail((error) => resolve(String(error?.message ?? error)));
  });
  check(outcome === 'connected', `${player} connects: ${outcome}`);
  check(connection.transport?.name === 'longPolling', `${player} polls long`);
  const handshake = hubRequests(peer.first).slice(0, 3);
  const steps = handshake.map(({ method, status, ...request }) =>
    [method, actionOf(request), status].join(' '),
  );
  check(
    steps.join(', ') === 'GET negotiate 200, POST connect 200, GET start 200',
    `${player} negotiates, connects and starts: ${steps}`,
  );
  // The client offers a later protocol than the hub's, and takes the hub's.
  const query = handshake[1]?.url.searchParams;
  check(
    query?.get('name') === player &&
      query.get('source') === config.gameName &&
      query.has('clientProtocol') &&
      query.get('connectionData') === '[{"name":"challengeshub"}]',
    `${player} names itself, the game and the hub`,
  );
  return peer;
}

// Whether a poll is open, with the cursor given.
function holdsPoll(peer, cursor) {
  const open = hubRequests(peer.first, 'poll').filter((request) => request.status === null);
  return open.length === 1 && cursorOf(open[0]) === cursor;
}

async function hearsCall(peer, expected) {
  check(await waitFor(() => peer.calls.length > 0), `${peer.player} hears from the hub`);
  check(
    JSON.stringify(peer.calls) === JSON.stringify(expected),
    `${peer.player} hears ${JSON.stringify(expected)}: ${JSON.stringify(peer.calls)}`,
  );
  check(await waitFor(() => holdsPoll(peer, '1')), `${peer.player} polls on after the call`);
}

// Stops the connection and makes sure that the hub has let it go.
async function stop(peer, expectedErrors = 0) {
  const { player, connection } = peer;
  check(
    await waitFor(() => hubRequests(peer.first, 'ping').some((request) => request.status === 200)),
    `${player}'s pings are answered`,
  );
  const token = connection.token;
  const before = requests.length;
  connection.stop();
  check(connection.state === $.signalR.connectionState.disconnected, `${player} is disconnected`);
  check(peer.disconnected, `${player} hears that it is disconnected`);
  check(
    await waitFor(() => hubRequests(before, 'abort')[0]?.status === 200),
    `${player}'s abort is answered`,
  );
  await sleep(300);
  const late = hubRequests(before).filter((request) => actionOf(request) !== 'abort');
  check(late.length === 0, `${player} sends nothing else after stopping: ${late.map(actionOf)}`);

  const stale = await fetch(
    `${origin}/signalr/poll?${new window.URLSearchParams({
      transport: 'longPolling',
      clientProtocol: '1.5',
      connectionToken: token,
      connectionData: '[{"name":"challengeshub"}]',
      name: player,
    })}`,
    { method: 'POST', body: new window.URLSearchParams({ messageId: '0' }) },
  );
  check(stale.status === 400, `the hub has forgotten ${player}'s token (${stale.status})`);
  check(peer.errors.length === expectedErrors, `${player}'s errors: ${peer.errors}`);
}

async function main() {
  check(typeof $?.hubConnection === 'function', 'the reference client has loaded');

  // A call wakes the poll that the hub holds.
  const agent1 = await connect('AGENTE1');
  check(await waitFor(() => holdsPoll(agent1, '0')), 'AGENTE1 has a poll held');
  await spin('AGENTE1');
  await hearsCall(agent1, [['OnChallengeCompleted', [1]]]);
  await stop(agent1);

  // A call made while no poll is open comes with the reconnection.
  const agent3 = await connect('AGENTE3');
  check(await waitFor(() => holdsPoll(agent3, '0')), 'AGENTE3 has a poll held');
  agent3.connection.transport.lostConnection(agent3.connection);
  await spin('AGENTE3');
  check(hubRequests(agent3.first, 'reconnect').length === 0, 'AGENTE3 spins before it reconnects');
  check(
    await waitFor(() => hubRequests(agent3.first, 'reconnect')[0]?.status === 200),
    'AGENTE3 reconnects',
  );
  check(cursorOf(hubRequests(agent3.first, 'reconnect')[0]) === '0', 'with the cursor it had');
  await hearsCall(agent3, [['OnChallengeCompleted', [1]]]);
  check(agent3.reconnected, 'AGENTE3 hears that it is reconnected');
  await stop(agent3, 1);

  // The hub notices the end of a mission when it is polled.
  const agent2 = await connect('AGENTE2');
  await hearsCall(agent2, [['OnMissionFinished', []]]);
  await stop(agent2);

  if (process.env.HUB_PEER_TRACE) {
    for (const { method, url, body, status } of requests) {
      console.log(method, url.pathname + url.search, body, status);
    }
  }
  console.log(failures ? `${failures} checks failed` : 'The reference client speaks with the hub');
  window.close();
  process.exit(failures ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
