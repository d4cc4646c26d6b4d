#!/usr/bin/env bash
# Builds the save text reader's libFuzzer target with clang 16 (AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs it for a bounded time.
# Usage: scripts/fuzz-save-reader.sh [seconds]   (default 30)
# Exits non-zero when the fuzzer finds a crash, a leak or a broken round trip;
# the failing input is left in build/fuzz/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
build="$root/build/fuzz"
"$root/scripts/fuzz-build.sh" brisvale_save_fuzz

# Seeds: a few small documents, so the run starts inside the grammar.
corpus="$build/corpus"
mkdir -p "$corpus"
printf '%s' '{"version":3}' >"$corpus/minimal"
printf '%s' '{"version":-2147483648,"seed":18446744073709551615,"width":-0,"flag":true,"name":"\u9f99\/\ud83d\ude00","id":"6ba7b810-9dad-11d1-80b4-00c04fd430c8","directory":"file:///C:/a%20b/","blob":"AAEC/v8=","sent":["00000000-0000-0000-0000-000000000001"],"shade":"returnNest","root":{"x":5e-324,"tint":1,"children":[{"x":1e-07,"children":[]}]}}' >"$corpus/full"
printf '%s' '{"version":1,"extra":{"a":[1,2.5e+10,null,false,"x"]}}' >"$corpus/unknown"

# Tokens of the grammar and the keys of the fuzz record.
dict="$build/save-reader.dict"
: >"$dict"
for token in '{' '}' '[' ']' ':' ',' '"' 'true' 'false' 'null' '-0' '1e-400' '1e400' '\\u' \
  '\\ud800' '\\udc00' '18446744073709551616' '2147483648' 'version' 'seed' 'width' 'flag' \
  'name' 'id' 'directory' 'blob' 'sent' 'shade' 'root' 'x' 'tint' 'children' 'returnNest' \
  'file:///' '=='; do
  printf '"%s"\n' "${token//\"/\\\"}" >>"$dict"
done

cd "$build"
./core/save/brisvale_save_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -dict="$dict" -print_final_stats=1 "$corpus"
