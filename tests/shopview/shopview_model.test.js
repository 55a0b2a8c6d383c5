// The page's model without a browser: what a tile shows for the messages the broker hands over,
// including messages no panel of ours would send.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const {Shop, TEXTS, parseState, splitTopic, tileTexts} =
    require(path.join(process.env.TAVRIO_SOURCE_DIR || path.join(__dirname, '../..'),
                      'shopview/shopview.js'));

const NOW = new Date(2026, 11, 13, 10, 0, 0).getTime();
const YESTERDAY = NOW - 24 * 3600 * 1000;

function state(fields) {
    return JSON.stringify(Object.assign({ts: NOW, state: 'idle', piecesToday: 0}, fields));
}

function shopWith(messages) {
    const shop = new Shop();
    shop.connected = true;
    for (const [topic, payload, retained, at] of messages)
        shop.handle(topic, payload, !!retained, at === undefined ? NOW : at);
    return shop;
}

test('topics and payloads that are not ours are ignored or cut down', () => {
    for (const topic of ['tavrio/P1', 'tavrio/P1/state/x', 'other/P1/state', 'tavrio//state',
                         'tavrio/P1/command', 'tavrio/' + 'x'.repeat(65) + '/state'])
        assert.equal(splitTopic(topic), null, topic);
    for (const payload of ['', 'not json', '[1,2]', 'null', '"text"', '{"a":' + ' '.repeat(20000) + '1}'])
        assert.equal(parseState(payload), null, payload.slice(0, 20));
    const s = parseState(JSON.stringify({state: 'exploded', temperature: '150', ts: -5,
                                         piecesToday: NaN, material: 'x'.repeat(500),
                                         lastAlarm: {code: 7}, unit: 'K'}));
    assert.deepEqual([s.state, s.temperature, s.ts, s.piecesToday, s.material.length, s.lastAlarm,
                      s.unit],
                     ['unknown', null, null, null, 80, null, 'C']);
});

test('presses needing someone first, then by name as read, the gone last', () => {
    const shop = shopWith([
        ['tavrio/P10/state', state({state: 'idle'})],
        ['tavrio/P2/state', state({state: 'pressing'})],
        ['tavrio/P9/state', state({state: 'alarm', alarm: 'E05'})],
        ['tavrio/P1/availability', 'offline', true],
        ['tavrio/P1/state', state({state: 'idle'})],
        ['tavrio/P3/state', state({state: 'emergency'})],
    ]);
    assert.deepEqual(shop.sorted(NOW).map(p => p.id), ['P3', 'P9', 'P2', 'P10', 'P1']);
    // A press going from pressing to idle keeps its place.
    shop.handle('tavrio/P2/state', state({state: 'idle'}), false, NOW);
    assert.deepEqual(shop.sorted(NOW).map(p => p.id), ['P3', 'P9', 'P2', 'P10', 'P1']);
});

test('a press is gone when offline, when the page lost the broker, or silent without availability', () => {
    const later = NOW + 10 * 60 * 1000;
    const shop = shopWith([
        ['tavrio/ON/availability', 'online', true], ['tavrio/ON/state', state()],
        ['tavrio/OFF/availability', 'offline', true], ['tavrio/OFF/state', state()],
        ['tavrio/BARE/state', state()],
    ]);
    const states = (at) => [...shop.presses.values()].map(p => p.id + ':' + shop.stateOf(p, at));
    assert.deepEqual(states(NOW), ['ON:idle', 'OFF:offline', 'BARE:idle']);
    assert.deepEqual(states(later), ['ON:idle', 'OFF:offline', 'BARE:offline']);
    shop.connected = false;
    assert.deepEqual(states(NOW), ['ON:offline', 'OFF:offline', 'BARE:offline']);
});

test('offline since: the will as it arrives, or the last state of a retained offline press', () => {
    const shop = shopWith([
        ['tavrio/A/availability', 'offline', true],
        ['tavrio/A/state', state({ts: NOW - 3600 * 1000})],
        ['tavrio/B/availability', 'online', true],
        ['tavrio/B/availability', 'offline', false, NOW - 60000],
    ]);
    assert.equal(shop.presses.get('A').since, NOW - 3600 * 1000);
    assert.equal(shop.presses.get('B').since, NOW - 60000);
    assert.match(tileTexts(shop, shop.presses.get('B'), NOW, TEXTS.en).availability, /^offline since 09:59$/);
    // An empty retained availability clears a press off the broker: its tile goes.
    shop.handle('tavrio/A/availability', '', true, NOW);
    assert.equal(shop.presses.has('A'), false);
});

test("the shop's total counts today's pieces only", () => {
    const shop = shopWith([
        ['tavrio/P1/state', state({piecesToday: 17})],
        ['tavrio/P2/state', state({piecesToday: 5})],
        ['tavrio/OLD/state', state({piecesToday: 40, ts: YESTERDAY})],
        ['tavrio/BAD/state', state({piecesToday: '1000'})],
    ]);
    assert.equal(shop.totalToday(NOW), 22);
    assert.equal(tileTexts(shop, shop.presses.get('OLD'), NOW, TEXTS.en).pieces, '0');
});

test('a cycle handed over twice shows once; the newest is the last', () => {
    const cycle = (id, endedAt) => JSON.stringify({id: id, endedAt: endedAt, pressedSeconds: 25,
                                                   result: 'completed'});
    const shop = shopWith([
        ['tavrio/P1/cycle', cycle('c2', NOW - 1000)],
        ['tavrio/P1/cycle', cycle('c1', NOW - 9000)],
        ['tavrio/P1/cycle', cycle('c2', NOW - 1000)],
        ['tavrio/P1/cycle', '{"endedAt": 1}'],
    ]);
    const p = shop.presses.get('P1');
    assert.equal(p.cycleMessages, 3);
    assert.equal(p.cycleIds.size, 2);
    assert.equal(tileTexts(shop, p, NOW, TEXTS.en).lastCycle, '09:59 · 25 s · completed');
});

test('the countdown runs between messages while pressing and stops at zero', () => {
    const shop = shopWith([['tavrio/P1/state', state({state: 'pressing', countdown: 3, setTime: 25})]]);
    const p = shop.presses.get('P1');
    assert.deepEqual([0, 1999, 2000, 60000].map(ms => shop.countdown(p, NOW + ms)), [3, 2, 1, 0]);
    assert.equal(tileTexts(shop, p, NOW + 1000, TEXTS.zh).countdown, '2 s / 25 s');
});
