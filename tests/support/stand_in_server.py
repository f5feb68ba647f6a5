"""What the tests' stand-in HTTP servers share: a quiet handler with a plain-text reply, and a
threaded server on 127.0.0.1 that prints its free port on its first line and stops by itself
after two minutes (or when terminated). Started with "--tls CERT KEY" it speaks https."""
import http.server
import ssl
import socketserver
import sys
import threading


class QuietHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, body, status=200, length=None):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body) if length is None else length))
        self.end_headers()
        self.wfile.write(body)
        self.wfile.flush()


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def tls_files():
    """The certificate and key files after "--tls", or None for plain http."""
    if "--tls" in sys.argv:
        at = sys.argv.index("--tls")
        return sys.argv[at + 1], sys.argv[at + 2]
    return None


def serve(handler):
    server = Server(("127.0.0.1", 0), handler)
    tls = tls_files()
    if tls:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(tls[0], tls[1])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    threading.Timer(120, server.shutdown).start()
    server.serve_forever()
    sys.exit(0)
