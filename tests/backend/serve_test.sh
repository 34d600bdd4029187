#!/usr/bin/env bash
# scripts/serve.sh as an operator uses it: a cluster and two nodes that answer, games that buy through the sample
# store on the key it made, then nothing left running.
set -euo pipefail
server=${1:?usage: serve_test.sh BRACKWOLD_SERVER PLAYTEST}
playtest=${2:?usage: serve_test.sh BRACKWOLD_SERVER PLAYTEST}
root=$(dirname "$(readlink -f "$0")")/../..
dir=$(mktemp -d)
# As root the cluster runs as another user, which has to reach it.
chmod 755 "$dir"
trap 'for d in "$dir" "$dir/small"; do [[ -d $d/cluster ]] && { BRACKWOLD_SERVER=$server "$root/scripts/serve.sh" stop "$d" || true; }; done
    rm -rf "$dir"' EXIT

# A first start refuses, saying why, where the disk has no room for the database's log, and leaves nothing running.
if refusal=$(BRACKWOLD_DATABASE_LOG_MB=1000000000 BRACKWOLD_SERVER=$server "$root/scripts/serve.sh" start "$dir/full" 2>&1); then
    echo "serve.sh started a server with no room for its log" >&2
    exit 1
fi
grep -q 'free on the disk of .*/full/cluster' <<<"$refusal" || { echo "serve.sh did not say why: $refusal" >&2; exit 1; }
[[ ! -e $dir/full/cluster/data ]] || { echo "serve.sh made a cluster with no room for its log" >&2; exit 1; }
rm -rf "$dir/full"
# A small log (CTest gives the tests' size; not 4 GB): the test's few saves need no more, and its disk is shared.
export BRACKWOLD_DATABASE_LOG_MB=${BRACKWOLD_DATABASE_LOG_MB:-64}
addresses=$(BRACKWOLD_SERVER=$server "$root/scripts/serve.sh" start "$dir" 2)
[[ $(wc -l <<<"$addresses") == 2 ]] || { echo "expected two addresses, got: $addresses" >&2; exit 1; }
for address in $addresses; do
    [[ $(curl -sf "$address/v1/health") == ok ]] || { echo "$address does not answer" >&2; exit 1; }
done
# The store's private key and the settings, where a database password goes, are the owner's alone.
for file in store_key server.json; do
    [[ $(stat -c %a "$dir/$file") == 600 ]] || { echo "$file may be read by others: $(stat -c %a "$dir/$file")" >&2; exit 1; }
done
# The timed events run as in the game's own service: a league event is announced, and the boss event's entry, and
# those that the game's own service holds from its start (the guild missions' and the lucky wheel's among them), name
# bundles that the nodes serve.
first=$(head -1 <<<"$addresses")
settings=$(curl -sf -X POST "$first/v1/call/settings-retrieveServerSettings" \
    -d '{"version":1,"environment":"production","platform":"android"}')
grep -q '"EventStartDate"' <<<"$settings" || { echo "no league event is announced: $settings" >&2; exit 1; }
# Keeps the bundle that an event's entry names as KEY.bundle.
fetch() {
    local entry uri attempt
    for attempt in $(seq 50); do
        entry=$(curl -sf -X POST "$first/v1/database?verb=Get&path=production/$1/schedule/Desktop")
        uri=$(sed -n 's/.*\\"uri\\":\\"\([^\\]*\)\\".*/\1/p' <<<"$entry")
        [[ -n $uri ]] && break
        ((attempt < 50)) || { echo "no $1 entry: $entry" >&2; exit 1; }
        sleep 0.1
    done
    curl -sf -o "$dir/$1.bundle" "$first/v1/bundle?uri=$uri" || { echo "the nodes do not serve $uri" >&2; exit 1; }
}
for key in bossDungeon guildMission offer-list event-lucky-wheel; do
    fetch "$key"
done
# Two devices, one on each node, buy gems: both receipts pass the server's check, each transaction counted for its
# own account. The game's clock outruns the network, so the grant is looked for again in new starts for a while.
node=0
for address in $addresses; do
    node=$((node + 1))
    device=(--seed "$node" --data-dir "$dir/device$node" --backend "$address" --store-key "$dir/store_key")
    printf 'currency Gems 0\nbuy brackwold.gems.pouch\ntap payButton\nwait 10\n' |
        "$playtest" "${device[@]}" script - >/dev/null 2>&1 || true
    for attempt in $(seq 30); do
        printf 'wait 10\nholds Gems 160\n' | "$playtest" "${device[@]}" script - >"$dir/device$node.log" 2>&1 && break
        ((attempt < 30)) || { cat "$dir/device$node.log" >&2; echo "device $node was not granted its gems" >&2; exit 1; }
        sleep 0.2
    done
done
# A boss fight on the nodes to its end: the event's time is fought and scored, with its survive bonus where the hero
# lasts, its ticket is taken once, and a new start finds it so.
boss=(--seed 3 --data-dir "$dir/boss" --backend "$first" --store-key "$dir/store_key")
# The nodes run on the wall clock, so what the fight meets is read from what they serve: the boss event's kits take
# turns, each for one faction's heroes, and the lucky wheel's event greets the launch first but on its day of rest. The
# game's clock outruns the nodes', so within minutes of a change the test waits for it to pass.
while :; do
    decision=$(python3 - "$dir/bossDungeon.bundle" "$dir/event-lucky-wheel.bundle" <<'EOF'
import datetime, json, math, sys, time
now = time.time()
ticks = int(now * 10**7) + 621_355_968_000_000_000  # 100 ns since 0001-01-01
event = next(e for e in json.load(open(sys.argv[1]))["Events"] if e["StartTimeTicks"] <= ticks <= e["EndTimeTicks"])
# A wheel's event begins a gap after each period's start and ends with the period.
recurrence = json.load(open(sys.argv[2]))["Recurrence"]
period, gap = recurrence["PeriodHours"] * 3600, recurrence["GapHours"] * 3600
into = (now - datetime.datetime.fromisoformat(recurrence["Origin"]).timestamp()) % period
left = min((event["EndTimeTicks"] + 1 - ticks) / 10**7, period - into if into >= gap else gap - into)
print(event["Boss"], event["HeroFaction"], "runs" if into >= gap else "rests", math.ceil(left) + 2 if left < 600 else 0)
EOF
    ) || { echo "no boss event runs now in the bundle that the nodes serve" >&2; exit 1; }
    read -r bossType faction wheel pause <<<"$decision"
    ((pause == 0)) && break
    sleep "$pause"
    fetch bossDungeon
done
# The first hero, a mage, plays the mages' event at once; another faction's event asks for one of its own.
declare -A heroOf=([MagicCouncil]="" [WarriorsGuild]=Knight [NatureGuardians]=DarkRanger [MechanistLeague]=ClockworkMage)
[[ -v "heroOf[$faction]" ]] || { echo "no hero is chosen for the $faction event" >&2; exit 1; }
hero=${heroOf[$faction]}
steps=('chapter 21')
if [[ -n $hero ]]; then steps+=("give Heroes/$hero 1"); fi
steps+=('signed-in')
if [[ $wheel == runs ]]; then
    steps+=('until normal_panel 60' 'tap normal_panel/closeButton' 'until-gone normal_panel')
else
    steps+=('wait 4' 'until-gone normal_panel 1')
fi
steps+=('tap eventHubButton' 'tap bossDungeonEvent/goButton' 'until playButton 30' 'tap playButton')
if [[ -n $hero ]]; then steps+=("tap $hero" 'wait 1' 'tap playButton'); fi
steps+=('wait 2' 'strength 30' 'autoplay 125')
# The storm's whirlwinds take a share of the hero's health, which no strength outlasts: that fall is given up, and the
# run counts what it reached without the bonus.
if [[ $bossType == StormElemental ]]; then
    steps+=('until mainButton 30' 'expect You will miss the 10% bonus' 'tap mainButton' 'until collectButton 30'
        'expect Boss Level')
else
    steps+=('until collectButton 30' 'expect with your 10% bonus')
fi
steps+=('tap collectButton' 'until playButton 30' 'holds BossEventTicket 2')
printf '%s\n' "${steps[@]}" | "$playtest" "${boss[@]}" script - >"$dir/boss.log" 2>&1 ||
    { cat "$dir/boss.log" >&2; echo "the boss fight against the $bossType failed" >&2; exit 1; }
printf 'wait 2\nholds BossEventTicket 2\n' | "$playtest" "${boss[@]}" script - >"$dir/boss.log" 2>&1 ||
    { cat "$dir/boss.log" >&2; echo "the boss fight's ticket came back or went twice" >&2; exit 1; }
# Stopped and started again, the nodes listen where they did, so that the games that joined them find them there.
BRACKWOLD_SERVER=$server "$root/scripts/serve.sh" stop "$dir"
again=$(BRACKWOLD_SERVER=$server "$root/scripts/serve.sh" start "$dir" 2)
[[ $again == "$addresses" ]] || { echo "the nodes came back at $again, not at $addresses" >&2; exit 1; }
# A server that would refuse the database (an earlier release than the one that migrated it, as a schema a step ahead
# of it makes this one) is found so before the nodes that serve are stopped: they serve on, and serve.sh says why.
database=$(sed -n 's/.*"Database": "\([^"]*\)".*/\1/p' "$dir/server.json")
serving=$(cat "$dir/nodes.pid")
psql "$database" -Atq -v ON_ERROR_STOP=1 -c 'UPDATE schema_version SET version = version + 1'
if refused=$(BRACKWOLD_SERVER=$server "$root/scripts/serve.sh" start "$dir" 2 2>&1); then
    echo "serve.sh started nodes that refuse the database's schema" >&2
    exit 1
fi
psql "$database" -Atq -v ON_ERROR_STOP=1 -c 'UPDATE schema_version SET version = version - 1'
grep -q 'cannot serve the database of .*the 2 node(s) that serve go on serving' <<<"$refused" &&
    grep -q 'newer than this release' <<<"$refused" || { echo "serve.sh did not say why: $refused" >&2; exit 1; }
[[ $(cat "$dir/nodes.pid") == "$serving" ]] || { echo "serve.sh replaced the nodes that served" >&2; exit 1; }
for address in $again; do
    [[ $(curl -sf "$address/v1/health") == ok ]] || { echo "$address stopped serving" >&2; exit 1; }
done
# Nodes whose threads would want more connections than the cluster has (many cores, or many threads as here) share its
# connections out, and all serve.
sed -i 's/^    "Port": 0,$/    "Port": 0, "Threads": 200,/' "$dir/server.json"
grep -q '"Threads": 200' "$dir/server.json" || { echo "the test could not set the nodes' threads" >&2; exit 1; }
ready() {
    local count=0 port
    for port in "$@"; do
        [[ $(curl -s "http://127.0.0.1:$port/ready") == ready ]] && count=$((count + 1))
    done
    echo "$count"
}
three=$(BRACKWOLD_SERVER=$server "$root/scripts/serve.sh" start "$dir" 3) || { echo "three nodes of 200 threads did not start" >&2; exit 1; }
[[ $(ready $(sed 's/.*://' <<<"$three")) == 3 ]] || { echo "three nodes of 200 threads do not all serve: $three" >&2; exit 1; }
# A node that cannot start (its port taken by another program while it was down) is said, with the port and the program
# that holds it, and the others serve.
port2=$(cat "$dir/node2.port")
BRACKWOLD_SERVER=$server "$root/scripts/serve.sh" stop "$dir"
python3 -c "import socket, time; s = socket.socket(); s.bind(('127.0.0.1', $port2)); s.listen(); time.sleep(60)" &
holder=$!
for attempt in $(seq 50); do
    ss -ltn | grep -q "127.0.0.1:$port2 " && break
    sleep 0.1
done
if two=$(BRACKWOLD_SERVER=$server "$root/scripts/serve.sh" start "$dir" 3 2>"$dir/start.err"); then
    echo "serve.sh said that all started with node 2's port taken" >&2
    exit 1
fi
kill "$holder"
grep -q 'node 2 did not start' "$dir/start.err" &&
    grep -q "another program (python3, pid $holder) holds node 2's port $port2," "$dir/start.err" ||
    { cat "$dir/start.err" >&2; echo "serve.sh did not say which node did not start, and why" >&2; exit 1; }
[[ $(wc -l <<<"$two") == 2 && $(wc -l <"$dir/nodes.pid") == 2 ]] || { echo "expected nodes 1 and 3: $two" >&2; exit 1; }
[[ $(ready $(sed 's/.*://' <<<"$two")) == 2 ]] || { echo "the nodes that started do not serve: $two" >&2; exit 1; }
# Nodes beyond what the cluster's connections hold are not started, and serve.sh says what to change.
if small=$(BRACKWOLD_DATABASE_CONNECTIONS=30 BRACKWOLD_SERVER=$server "$root/scripts/serve.sh" start "$dir/small" 3 \
    2>"$dir/small.err"); then
    echo "serve.sh started three nodes on 30 connections" >&2
    exit 1
fi
BRACKWOLD_SERVER=$server "$root/scripts/serve.sh" stop "$dir/small"
grep -q 'node 3 is not started: set BRACKWOLD_DATABASE_CONNECTIONS higher than 30' "$dir/small.err" ||
    { cat "$dir/small.err" >&2; echo "serve.sh did not say what to change" >&2; exit 1; }
[[ $(wc -l <<<"$small") == 2 ]] || { echo "expected the two nodes that fit: $small" >&2; exit 1; }
pids=$(cat "$dir/nodes.pid")
BRACKWOLD_SERVER=$server "$root/scripts/serve.sh" stop "$dir"
for pid in $pids; do
    if kill -0 "$pid" 2>/dev/null; then echo "node $pid still runs" >&2; exit 1; fi
done
[[ ! -f $dir/cluster/data/postmaster.pid ]] || { echo "the cluster still runs" >&2; exit 1; }
# A folder that holds no server, as a mistyped one, is refused, and nothing is made there: stopping it would say nothing
# while the nodes ran on.
if BRACKWOLD_SERVER=$server "$root/scripts/serve.sh" stop "$dir/typo" 2>/dev/null; then
    echo "serve.sh stopped a folder that holds no server" >&2
    exit 1
fi
[[ ! -e $dir/typo ]] || { echo "serve.sh made the folder it was asked to stop" >&2; exit 1; }
