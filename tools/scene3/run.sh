#!/bin/sh
# Runs a scene-3 playthrough with levels 1..15 open (a fresh save seeded with levVar 15):
#   tools/scene3/run.sh BUILD_DIR SCRIPT [more twentyrooms flags]
set -e
build=$1; script=$2; shift 2
save=$(mktemp -d)
python3 - "$save" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1] + "/twentyrooms.db")
db.executescript("CREATE TABLE kv(store TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
                 "PRIMARY KEY(store, key)) WITHOUT ROWID; PRAGMA user_version=1;")
db.execute("INSERT INTO kv VALUES('level', 'levVar', '15')")
db.commit()
PY
"$build/twentyrooms" --headless --script "$script" --save-dir "$save" "$@"
rc=$?
rm -rf "$save"
exit $rc
