#!/usr/bin/env python3
"""An SMTP server in trouble, for the monitor's mail tests. Needs aiosmtpd
(Debian: python3-aiosmtpd).

  troubled-smtp.py --busy   answers every RCPT with "450 4.2.1 Mailbox busy"
  troubled-smtp.py --hang   takes the envelope and the mail, then never
                            answers the mail's end

Prints "port N" once it accepts connections; ends at once on SIGTERM, even
with a dialogue left hanging.
"""
import argparse
import asyncio
import os
import signal
import socket
import sys
import threading

from aiosmtpd.controller import Controller


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Trouble:
    def __init__(self, busy, hang):
        self.busy = busy
        self.hang = hang

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if self.busy:
            return "450 4.2.1 Mailbox busy"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if self.hang:
            await asyncio.Event().wait()
        return "250 OK"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--busy", action="store_true")
    parser.add_argument("--hang", action="store_true")
    args = parser.parse_args()
    port = free_port()
    controller = Controller(Trouble(args.busy, args.hang), hostname="127.0.0.1", port=port,
                            ready_timeout=10, auth_require_tls=False)
    controller.start()
    print("port %d" % port, flush=True)
    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    signal.signal(signal.SIGINT, lambda *_: stop.set())
    stop.wait()
    # A hanging dialogue would keep a clean stop waiting.
    os._exit(0)


if __name__ == "__main__":
    sys.exit(main())
