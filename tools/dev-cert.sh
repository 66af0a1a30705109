#!/usr/bin/env bash
# Creates, when missing, the development root CA and the signing certificate that the build
# signs "kWinRes.dll" and the component libraries with. They live outside the clone so that
# every worktree and build folder shares one root. Idempotent and quick when present.
#
#   PTUI_SIGNING_DIR     folder of the certificates (default: <data home>/ptui-dev-signing)
#   PTUI_PUBLISHER_NAME  the signing certificate's common name (default below; the build
#                        compiles the same name in as the publisher the loader expects)
set -euo pipefail

DIR="${PTUI_SIGNING_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/ptui-dev-signing}"
PUBLISHER="${PTUI_PUBLISHER_NAME:-Ostrel Development Signing}"
DAYS=7305  # 20 years

if [ -s "$DIR/root-ca.pem" ] && [ -s "$DIR/signing.pem" ] && [ -s "$DIR/signing.key" ] \
   && [ -s "$DIR/chain.pem" ] && [ "$(cat "$DIR/publisher.txt" 2>/dev/null)" = "$PUBLISHER" ]; then
  exit 0
fi

command -v openssl >/dev/null || { echo "dev-cert: openssl not found" >&2; exit 1; }
mkdir -p "$DIR"
chmod 700 "$DIR"
work="$(mktemp -d "$DIR/.tmp.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Reuse an existing root so that data roots that already trust it keep working. The
# root's name must not contain the publisher name: the loader matches any certificate of
# the chain, and every file the root vouches for would pass.
if [ -s "$DIR/root-ca.pem" ] && [ -s "$DIR/root-ca.key" ]; then
  cp "$DIR/root-ca.pem" "$DIR/root-ca.key" "$work/"
else
  openssl ecparam -name prime256v1 -genkey -noout -out "$work/root-ca.key" 2>/dev/null
  openssl req -x509 -new -key "$work/root-ca.key" -sha256 -days "$DAYS" \
    -subj "/CN=ptui Development Root CA/O=ptui development" \
    -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,keyCertSign,cRLSign" \
    -out "$work/root-ca.pem"
fi

openssl ecparam -name prime256v1 -genkey -noout -out "$work/signing.key" 2>/dev/null
openssl req -new -key "$work/signing.key" -subj "/CN=$PUBLISHER/O=ptui development" \
  -out "$work/signing.csr"
cat > "$work/ext.cnf" <<EXT
basicConstraints=critical,CA:FALSE
keyUsage=critical,digitalSignature
extendedKeyUsage=codeSigning
EXT
openssl x509 -req -in "$work/signing.csr" -CA "$work/root-ca.pem" -CAkey "$work/root-ca.key" \
  -CAcreateserial -days "$DAYS" -sha256 -extfile "$work/ext.cnf" -out "$work/signing.pem" 2>/dev/null
cp "$work/root-ca.pem" "$work/chain.pem"
printf '%s\n' "$PUBLISHER" > "$work/publisher.txt"

chmod 600 "$work/root-ca.key" "$work/signing.key"
for f in root-ca.key root-ca.pem signing.key signing.pem chain.pem publisher.txt; do
  mv -f "$work/$f" "$DIR/$f"
done
echo "dev-cert: development signing certificate for \"$PUBLISHER\" in $DIR"
