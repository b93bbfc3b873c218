#!/usr/bin/env bash
# Sets everything up and starts the configurator; arguments go to the program (for example a job file).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$VTX73_BUILD/bin/vtx73" "$@"
