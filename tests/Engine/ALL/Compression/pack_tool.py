#!/usr/bin/python3
"""An independent implementation of the packing steps for the tests, on the standard library.

  b64 HEX          standard Base64 of the bytes
  unpack TEXT      URL-safe Base64 -> bytes -> zlib inflate; prints the inflated bytes in hex
  pack HEX         zlib deflate at level 9 -> Base64 -> URL-safe characters
"""
import base64
import sys
import zlib

URL_SAFE = str.maketrans("+/=", "-._")
FROM_URL_SAFE = str.maketrans("-._", "+/=")


def main():
    command, arg = sys.argv[1], sys.argv[2]
    if command == "b64":
        print(base64.b64encode(bytes.fromhex(arg)).decode())
    elif command == "unpack":
        data = base64.b64decode(arg.translate(FROM_URL_SAFE), validate=True)
        print(zlib.decompress(data).hex().upper())
    elif command == "pack":
        packed = zlib.compress(bytes.fromhex(arg), 9)
        print(base64.b64encode(packed).decode().translate(URL_SAFE))
    else:
        sys.exit("unknown command")


main()
