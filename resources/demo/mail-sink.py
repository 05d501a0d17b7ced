#!/usr/bin/env python3
"""A local SMTP server that keeps every mail it receives as a file, for the
monitor's demo and tests. Needs aiosmtpd (Debian: python3-aiosmtpd).

  mail-sink.py --folder DIR [--port N] [--cert CERT --key KEY]
               [--user U --password P] [--fail-first N]

Prints "port N" once it accepts connections. With a certificate, STARTTLS is
required before anything else; with a user, a login is required (only over
TLS). --fail-first answers the first N mails with 451 (try again later).
Mails land in DIR as mail-<n>.eml, each with an "X-Envelope-To:" line first.
"""
import argparse
import os
import signal
import socket
import ssl
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Keeper:
    def __init__(self, folder, fail_first):
        self.folder = folder
        self.fail_left = fail_first
        self.count = 0
        self.lock = threading.Lock()

    async def handle_DATA(self, server, session, envelope):
        with self.lock:
            if self.fail_left > 0:
                self.fail_left -= 1
                return "451 4.3.0 Mailbox busy, try again later"
            self.count += 1
            name = os.path.join(self.folder, "mail-%d.eml" % self.count)
        head = "".join("X-Envelope-To: %s\r\n" % r for r in envelope.rcpt_tos)
        head += "X-Envelope-From: %s\r\n" % envelope.mail_from
        with open(name + ".part", "wb") as out:
            out.write(head.encode() + envelope.original_content)
        os.replace(name + ".part", name)
        return "250 2.0.0 Kept as %s" % os.path.basename(name)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--user")
    parser.add_argument("--password")
    parser.add_argument("--fail-first", type=int, default=0)
    args = parser.parse_args()
    os.makedirs(args.folder, exist_ok=True)

    options = {}
    if args.cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)
        options.update(tls_context=context, require_starttls=True)
    if args.user:
        user, password = args.user.encode(), (args.password or "").encode()

        def authenticator(server, session, envelope, mechanism, data):
            ok = isinstance(data, LoginPassword) and data.login == user and data.password == password
            return AuthResult(success=ok, handled=False)

        options.update(authenticator=authenticator, auth_required=True,
                       auth_require_tls=bool(args.cert))
    else:
        options.update(auth_require_tls=False)

    port = args.port or free_port()
    controller = Controller(Keeper(args.folder, args.fail_first), hostname="127.0.0.1",
                            port=port, ready_timeout=10, **options)
    controller.start()
    print("port %d" % port, flush=True)
    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    signal.signal(signal.SIGINT, lambda *_: stop.set())
    stop.wait()
    controller.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
