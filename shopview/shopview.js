// The shop view: every press of the shop on one page, from what the panels publish to the
// broker under tavrio/<press>/. The model (Shop) is plain JavaScript without the DOM, so that
// node can test it; the page part below builds the tiles with text nodes only: whatever arrives
// from the broker is shown as text and never parsed as markup.
(function (root) {
    'use strict';

    const TEXTS = {
        zh: {
            title: '车间看板',
            shopToday: '全车间今日',
            pieces: '件',
            temperature: '温度',
            countdown: '倒计时',
            piecesToday: '今日件数',
            lastAlarm: '上次报警',
            lastCycle: '上次压烫',
            none: '无',
            online: '在线',
            offline: '离线',
            since: '自',
            unknown: '未知',
            connecting: '正在连接…',
            connected: '已连接',
            disconnected: '与服务器断开,正在重连…',
            noPresses: '尚无压机上报',
            login: '服务器需要登录',
            user: '用户名',
            password: '密码',
            connect: '连接',
            badLogin: '用户名或密码不对',
            noBroker: '请在地址中给出服务器: ?broker=ws://主机:端口',
            state: {
                idle: '空闲',
                pressing: '压烫中',
                alarm: '报警',
                emergency: '急停',
                sleep: '休眠',
                disconnected: '控制器无响应',
                offline: '离线',
                unknown: '未知',
            },
        },
        en: {
            title: 'Shop view',
            shopToday: 'Shop today',
            pieces: 'pcs',
            temperature: 'Temperature',
            countdown: 'Countdown',
            piecesToday: 'Pieces today',
            lastAlarm: 'Last alarm',
            lastCycle: 'Last cycle',
            none: 'none',
            online: 'online',
            offline: 'offline',
            since: 'since',
            unknown: 'unknown',
            connecting: 'Connecting…',
            connected: 'Connected',
            disconnected: 'Connection to the broker lost, reconnecting…',
            noPresses: 'No press has reported yet',
            login: 'The broker needs a login',
            user: 'User name',
            password: 'Password',
            connect: 'Connect',
            badLogin: 'Wrong user name or password',
            noBroker: 'Name the broker in the address: ?broker=ws://host:port',
            state: {
                idle: 'Idle',
                pressing: 'Pressing',
                alarm: 'Alarm',
                emergency: 'Emergency stop',
                sleep: 'Sleep',
                disconnected: 'No controller',
                offline: 'Offline',
                unknown: 'Unknown',
            },
        },
    };

    const KNOWN_STATES = ['idle', 'pressing', 'alarm', 'emergency', 'sleep', 'disconnected'];
    // A lying or broken broker must not exhaust the page: bounded names, texts, payloads and
    // number of presses.
    const MAX_PRESSES = 1000;
    const MAX_NAME = 64;
    const MAX_TEXT = 80;
    const MAX_PAYLOAD = 16384;

    function text(value) {
        return typeof value === 'string' ? value.slice(0, MAX_TEXT) : '';
    }

    function number(value) {
        return typeof value === 'number' && Number.isFinite(value) ? value : null;
    }

    function time(value) {
        // Epoch milliseconds between 2000 and 2100; anything else is no time.
        const n = number(value);
        return n !== null && n > 946684800000 && n < 4102444800000 ? n : null;
    }

    function parseJson(payload) {
        if (typeof payload !== 'string' || payload.length > MAX_PAYLOAD)
            return null;
        try {
            const value = JSON.parse(payload);
            return value !== null && typeof value === 'object' && !Array.isArray(value) ? value
                                                                                        : null;
        } catch (e) {
            return null;
        }
    }

    // The fields of a state message the page shows, each checked for its type.
    function parseState(payload) {
        const m = parseJson(payload);
        if (!m)
            return null;
        const last = m.lastAlarm && typeof m.lastAlarm === 'object' ? m.lastAlarm : null;
        return {
            press: text(m.press),
            ts: time(m.ts),
            state: KNOWN_STATES.includes(m.state) ? m.state : 'unknown',
            alarm: text(m.alarm),
            temperature: number(m.temperature),
            setTemperature: number(m.setTemperature),
            unit: m.unit === 'F' ? 'F' : 'C',
            countdown: number(m.countdown),
            setTime: number(m.setTime),
            pressure: number(m.pressure),
            material: text(m.material),
            user: text(m.user),
            piecesToday: number(m.piecesToday),
            controller: m.controller !== false,
            version: text(m.version),
            lastAlarm: last && text(last.code) ? {code: text(last.code), at: time(last.at)} : null,
        };
    }

    function parseCycle(payload) {
        const m = parseJson(payload);
        if (!m || typeof m.id !== 'string' && typeof m.id !== 'number')
            return null;
        return {
            id: String(m.id).slice(0, MAX_TEXT),
            endedAt: time(m.endedAt),
            pressedSeconds: number(m.pressedSeconds),
            endTemperature: number(m.endTemperature),
            unit: m.unit === 'F' ? 'F' : 'C',
            result: text(m.result),
        };
    }

    // tavrio/<press>/<kind> -> {press, kind}, or null for any other topic.
    function splitTopic(topic) {
        const parts = String(topic).split('/');
        if (parts.length !== 3 || parts[0] !== 'tavrio' || !parts[1] || parts[1].length > MAX_NAME)
            return null;
        if (!['availability', 'state', 'cycle'].includes(parts[2]))
            return null;
        return {press: parts[1], kind: parts[2]};
    }

    // Names with numbers in them sort as people read them: P2 before P10.
    const collator = typeof Intl !== 'undefined'
                         ? new Intl.Collator(undefined, {numeric: true, sensitivity: 'base'})
                         : null;
    function compareNames(a, b) {
        return collator ? collator.compare(a, b) : a < b ? -1 : a > b ? 1 : 0;
    }

    function sameDay(a, b) {
        const x = new Date(a);
        const y = new Date(b);
        return x.getFullYear() === y.getFullYear() && x.getMonth() === y.getMonth() &&
               x.getDate() === y.getDate();
    }

    class Shop {
        // staleMs: a press whose availability is not known (no panel of ours said online) and
        // that sent no state for this long counts as gone.
        constructor(options) {
            this.staleMs = (options && options.staleMs) || 120000;
            this.presses = new Map();
            this.connected = false;
        }

        press(id) {
            let p = this.presses.get(id);
            if (!p) {
                if (this.presses.size >= MAX_PRESSES)
                    return null;
                p = {id: id, online: null, since: null, state: null, receivedAt: null,
                     cycle: null, cycleMessages: 0, cycleIds: new Set()};
                this.presses.set(id, p);
            }
            return p;
        }

        // One message from the broker; returns the press it changed or null.
        handle(topic, payload, retained, now) {
            const where = splitTopic(topic);
            if (!where)
                return null;
            if (payload === '' && where.kind !== 'cycle') {
                // An empty retained message clears the press from the broker: drop its tile.
                const p = this.presses.get(where.press);
                if (p && where.kind === 'availability')
                    this.presses.delete(where.press);
                return p || null;
            }
            const p = this.press(where.press);
            if (!p)
                return null;
            if (where.kind === 'availability') {
                const online = payload === 'online' ? true : payload === 'offline' ? false : null;
                if (online === null)
                    return null;
                if (p.online !== online) {
                    // A retained message tells the state, not when it began; an offline press's
                    // last state is its last sign of life.
                    p.since = !retained ? now
                              : !online && p.state && p.state.ts ? p.state.ts : null;
                }
                p.online = online;
            } else if (where.kind === 'state') {
                const s = parseState(payload);
                if (!s)
                    return null;
                p.state = s;
                p.receivedAt = now;
                if (p.online === false && p.since === null && s.ts)
                    p.since = s.ts;
            } else {
                const c = parseCycle(payload);
                if (!c)
                    return null;
                p.cycleMessages++;
                // QoS 1 may hand the same cycle over twice: it counts once.
                if (!p.cycleIds.has(c.id)) {
                    p.cycleIds.add(c.id);
                    if (!p.cycle || (c.endedAt || 0) >= (p.cycle.endedAt || 0))
                        p.cycle = c;
                }
            }
            return p;
        }

        // Gone: offline, the page itself cut off from the broker, or silent for too long with
        // no availability to go by.
        gone(p, now) {
            if (!this.connected || p.online === false)
                return true;
            if (p.online === null)
                return p.receivedAt === null || now - p.receivedAt > this.staleMs;
            return false;
        }

        stateOf(p, now) {
            if (this.gone(p, now))
                return 'offline';
            return p.state ? p.state.state : 'unknown';
        }

        // Presses that need someone come first (alarm, emergency stop, no controller), then
        // the working ones, then those gone; by name inside each group, so that a tile keeps
        // its place on the wall while its press goes between idle and pressing.
        rank(p, now) {
            const s = this.stateOf(p, now);
            if (s === 'alarm' || s === 'emergency' || s === 'disconnected')
                return 0;
            return s === 'offline' ? 2 : 1;
        }

        sorted(now) {
            const list = Array.from(this.presses.values());
            const ranks = new Map(list.map(p => [p, this.rank(p, now)]));
            return list.sort((a, b) => ranks.get(a) - ranks.get(b) || compareNames(a.id, b.id));
        }

        // The pieces of today of every press whose last count is from today: a press switched
        // off yesterday evening still has yesterday's count retained on the broker.
        totalToday(now) {
            let total = 0;
            for (const p of this.presses.values()) {
                const s = p.state;
                if (s && s.piecesToday !== null && s.ts && sameDay(s.ts, now))
                    total += s.piecesToday;
            }
            return total;
        }

        // The countdown as of now: the panel publishes at most once a second, the page counts
        // down between messages from when the last one arrived.
        countdown(p, now) {
            const s = p.state;
            if (!s || s.countdown === null)
                return null;
            if (s.state !== 'pressing' || p.receivedAt === null)
                return s.countdown;
            return Math.max(0, s.countdown - Math.floor((now - p.receivedAt) / 1000));
        }
    }

    function pad(n) {
        return (n < 10 ? '0' : '') + n;
    }

    // A time of day, with the date in front when it is not today.
    function formatTime(ms, now) {
        const d = new Date(ms);
        const hm = pad(d.getHours()) + ':' + pad(d.getMinutes());
        return sameDay(ms, now) ? hm : d.getFullYear() + '-' + pad(d.getMonth() + 1) + '-' +
                                       pad(d.getDate()) + ' ' + hm;
    }

    function formatNumber(n) {
        return n === null ? '–' : String(Math.round(n * 10) / 10);
    }

    // Everything a tile shows, as texts; the page puts them into text nodes.
    function tileTexts(shop, p, now, t) {
        const s = p.state;
        const state = shop.stateOf(p, now);
        const unit = s && s.unit === 'F' ? '°F' : '°C';
        let stateText = t.state[state] || t.state.unknown;
        if (state === 'alarm' && s && s.alarm)
            stateText += ' ' + s.alarm;
        let availability = p.online === true ? t.online : p.online === false ? t.offline
                                                                             : t.unknown;
        if (p.since)
            availability += ' ' + t.since + ' ' + formatTime(p.since, now);
        const cd = shop.countdown(p, now);
        let lastCycle = t.none;
        if (p.cycle) {
            const c = p.cycle;
            lastCycle = [c.endedAt ? formatTime(c.endedAt, now) : '',
                         c.pressedSeconds !== null ? formatNumber(c.pressedSeconds) + ' s' : '',
                         c.result].filter(Boolean).join(' · ');
        }
        return {
            name: s && s.press ? s.press : p.id,
            state: state,
            stateText: stateText,
            availability: availability,
            // Without the controller the panel knows no platen temperature.
            temperature: s ? formatNumber(s.controller ? s.temperature : null) + ' / ' +
                                 formatNumber(s.setTemperature) + ' ' + unit
                           : '–',
            countdown: cd === null ? '–'
                                   : cd + ' s' + (s.setTime !== null ? ' / ' + s.setTime + ' s'
                                                                     : ''),
            pieces: s && s.piecesToday !== null && s.ts && sameDay(s.ts, now) ? String(s.piecesToday)
                                                                              : '0',
            lastAlarm: s && s.lastAlarm ? s.lastAlarm.code + (s.lastAlarm.at ? ' ' +
                                          formatTime(s.lastAlarm.at, now) : '')
                                        : t.none,
            lastCycle: lastCycle,
            detail: s ? [s.user, s.material].filter(Boolean).join(' · ') : '',
        };
    }

    const api = {TEXTS, Shop, parseState, parseCycle, splitTopic, tileTexts, formatTime};
    if (typeof module !== 'undefined' && module.exports)
        module.exports = api;
    if (typeof document === 'undefined')
        return;

    // ------------------------------------------------------------------------------------------
    // The page

    const params = new URLSearchParams(root.location.search);
    const lang = params.get('lang') === 'en' ? 'en' : 'zh';
    const t = TEXTS[lang];
    const shop = new Shop({staleMs: Number(params.get('stale')) * 1000 || undefined});
    const tiles = new Map(); // press id -> {root, fields}
    const grid = document.getElementById('tiles');
    const status = document.getElementById('status');
    const total = document.getElementById('total');
    // For the benchmark: how long from the stamp in a state message to the tile showing it.
    const stats = {delays: [], messages: 0};
    const pendingStamps = new Map();
    let dirty = new Set();
    let order = '';
    let frameAsked = false;

    document.documentElement.lang = lang === 'zh' ? 'zh-CN' : 'en';
    document.title = t.title;
    document.getElementById('title').textContent = t.title;

    function element(tag, className, parent) {
        const e = document.createElement(tag);
        if (className)
            e.className = className;
        if (parent)
            parent.appendChild(e);
        return e;
    }

    function labelled(parent, label, field) {
        const row = element('div', 'row', parent);
        element('span', 'label', row).textContent = label;
        return element('span', 'value ' + field, row);
    }

    function makeTile(p) {
        const tile = element('section', 'tile');
        tile.dataset.press = p.id;
        const head = element('header', null, tile);
        const fields = {};
        fields.name = element('h2', 'name', head);
        fields.availability = element('span', 'availability', head);
        const line = element('div', 'line', tile);
        fields.stateText = element('div', 'state', line);
        fields.pieces = labelled(line, t.piecesToday, 'pieces');
        const box = element('div', 'fields', tile);
        fields.temperature = labelled(box, t.temperature, 'temperature');
        fields.countdown = labelled(box, t.countdown, 'countdown');
        fields.lastAlarm = labelled(box, t.lastAlarm, 'last-alarm');
        fields.lastCycle = labelled(box, t.lastCycle, 'last-cycle');
        fields.detail = element('div', 'detail', tile);
        return {root: tile, fields: fields};
    }

    function updateTile(p, now) {
        let tile = tiles.get(p.id);
        if (!tile) {
            tile = makeTile(p);
            tiles.set(p.id, tile);
        }
        const view = tileTexts(shop, p, now, t);
        for (const key of Object.keys(tile.fields)) {
            if (tile.fields[key].textContent !== view[key])
                tile.fields[key].textContent = view[key];
        }
        const cls = 'tile state-' + view.state;
        if (tile.root.className !== cls)
            tile.root.className = cls;
        tile.root.dataset.state = view.state;
        tile.root.dataset.cycleMessages = String(p.cycleMessages);
    }

    function render() {
        frameAsked = false;
        const now = Date.now();
        for (const id of dirty) {
            const p = shop.presses.get(id);
            if (p) {
                updateTile(p, now);
            } else if (tiles.has(id)) {
                tiles.get(id).root.remove();
                tiles.delete(id);
            }
        }
        dirty = new Set();
        const list = shop.sorted(now);
        const key = list.map(p => p.id).join('/');
        if (key !== order) {
            order = key;
            for (const p of list)
                grid.appendChild(tiles.get(p.id).root);
        }
        total.textContent = t.shopToday + ' ' + shop.totalToday(now) + ' ' + t.pieces;
        document.getElementById('empty').hidden = list.length > 0;
        const shown = Date.now();
        for (const [id, stamp] of pendingStamps)
            stats.delays.push(shown - stamp);
        pendingStamps.clear();
    }

    function schedule(id) {
        if (id !== undefined)
            dirty.add(id);
        if (!frameAsked) {
            frameAsked = true;
            root.requestAnimationFrame(render);
        }
    }

    function everything() {
        for (const id of shop.presses.keys())
            dirty.add(id);
        schedule();
    }

    // Countdowns, "since" times and presses that fall silent move without messages.
    root.setInterval(everything, 1000);

    function setStatus(message, kind) {
        status.textContent = message;
        status.className = 'status ' + kind;
    }

    function brokerUrl() {
        if (params.get('broker'))
            return params.get('broker');
        if (root.location.protocol !== 'http:' && root.location.protocol !== 'https:')
            return null;
        return (root.location.protocol === 'https:' ? 'wss://' : 'ws://') + root.location.host +
               '/mqtt';
    }

    let client = null;

    function connect(user, password) {
        const url = brokerUrl();
        if (!url) {
            setStatus(t.noBroker, 'error');
            return;
        }
        setStatus(t.connecting, 'pending');
        // A session the broker keeps for ten minutes: cycles finished while this screen was cut
        // off (a broker restart, a lost network) are kept for it and handed over when it is back.
        // The session's name lives as long as the browser tab.
        let clientId = null;
        try {
            clientId = root.sessionStorage.getItem('shopview-client');
            if (!clientId) {
                clientId = 'shopview-' + Math.random().toString(16).slice(2, 14);
                root.sessionStorage.setItem('shopview-client', clientId);
            }
        } catch (e) {
            clientId = null;
        }
        const options = {
            clientId: clientId || 'shopview-' + Math.random().toString(16).slice(2, 14),
            clean: !clientId,
            keepalive: 30,
            reconnectPeriod: 2000,
            connectTimeout: 10000,
            protocolVersion: 5,
            properties: {sessionExpiryInterval: clientId ? 600 : 0},
        };
        if (user) {
            options.username = user;
            options.password = password || '';
        }
        client = root.mqtt.connect(url, options);
        client.on('connect', () => {
            shop.connected = true;
            setStatus(t.connected, 'ok');
            document.getElementById('login').hidden = true;
            client.subscribe(['tavrio/+/availability', 'tavrio/+/state', 'tavrio/+/cycle'],
                             {qos: 1});
            everything();
        });
        client.on('close', () => {
            if (shop.connected) {
                shop.connected = false;
                setStatus(t.disconnected, 'error');
                everything();
            }
        });
        client.on('error', (err) => {
            // Bad user name or password, not authorised (MQTT 5; 4 and 5 in MQTT 3.1.1).
            if (err && [4, 5, 134, 135].includes(err.code)) {
                client.end(true);
                showLogin(user ? t.badLogin : t.login);
            }
        });
        client.on('message', (topic, payload, packet) => {
            stats.messages++;
            let body;
            try {
                body = new TextDecoder('utf-8', {fatal: true}).decode(payload);
            } catch (e) {
                return;
            }
            const p = shop.handle(topic, body, packet.retain, Date.now());
            if (!p)
                return;
            if (topic.endsWith('/state') && p.state && p.state.ts && !packet.retain)
                pendingStamps.set(p.id, p.state.ts);
            schedule(p.id);
        });
    }

    function showLogin(message) {
        const form = document.getElementById('login');
        form.hidden = false;
        setStatus(message, 'error');
    }

    function setUpLogin() {
        const form = document.getElementById('login');
        document.getElementById('login-user-label').textContent = t.user;
        document.getElementById('login-password-label').textContent = t.password;
        document.getElementById('login-submit').textContent = t.connect;
        form.addEventListener('submit', (event) => {
            event.preventDefault();
            const user = document.getElementById('login-user').value;
            const password = document.getElementById('login-password').value;
            try {
                root.sessionStorage.setItem('shopview-user', user);
                root.sessionStorage.setItem('shopview-password', password);
            } catch (e) {
                // Without storage the login holds until the page is reloaded.
            }
            connect(user, password);
        });
    }

    setUpLogin();
    document.getElementById('empty').textContent = t.noPresses;
    let user = params.get('user');
    let password = params.get('password');
    if (!user) {
        try {
            user = root.sessionStorage.getItem('shopview-user');
            password = root.sessionStorage.getItem('shopview-password');
        } catch (e) {
            user = null;
        }
    }
    root.shopview = {shop: shop, stats: stats};
    render();
    connect(user, password);
})(typeof window !== 'undefined' ? window : globalThis);
