"""A local SMTP server for the sending tests: STARTTLS, AUTH, and every accepted mail kept
as JSON parsed with the email package. Listeners: "normal", "refuse" (every AUTH fails),
"drop" (the connection closes in the middle of DATA), "dropthird" (the connection closes in
the middle of the third DATA of each connection), "closethird" (the third MAIL of each
connection gets a 421 and the connection closes) and "stall" (the 250th DATA of a connection
is never answered; the file "stalled" appears in the folder). Recipients whose name starts
with "refused" get a 550 on every listener. With "-" as the folder the mails are accepted and
dropped (benchmarks)."""
import asyncio
import base64
import email
import email.policy
import itertools
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult

USER, PASSWORD = b"ann@example.com", b"secret"
out_dir, cert, key = sys.argv[1], sys.argv[2], sys.argv[3]
counter = itertools.count(1)


STALL_AT = 250


class Keeper:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("refused"):
            return "550 5.1.1 <%s>: Recipient address rejected: User unknown" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if out_dir == "-":
            return "250 OK"
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        parts = []
        for part in message.walk():
            if part.is_multipart():
                continue
            payload = part.get_payload(decode=True) or b""
            parts.append({
                "type": part.get_content_type(),
                "filename": part.get_filename(),
                "cte": part.get("Content-Transfer-Encoding", ""),
                "content_id": part.get("Content-ID"),
                "charset": part.get_content_charset(),
                "base64": base64.b64encode(payload).decode(),
                "text": part.get_content() if part.get_content_maintype() == "text" else None,
            })
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "peer": list(session.peer),
            "tls": session.ssl is not None,
            "authenticated": bool(session.authenticated),
            "headers": {k: str(v) for k, v in message.items()},
            "header_names": [k.lower() for k in message.keys()],
            "raw_subject": envelope.content.split(b"Subject:", 1)[1].split(b"\r\n", 1)[0].decode(),
            "parts": parts,
            "structure": [p.get_content_type() for p in message.walk()],
        }
        with open(os.path.join(out_dir, "%04d.json" % next(counter)), "w") as f:
            json.dump(record, f)
        return "250 OK"


def check(server, session, envelope, mechanism, data):
    return AuthResult(success=data.login == USER and data.password == PASSWORD, handled=False)


def refuse(server, session, envelope, mechanism, data):
    return AuthResult(success=False, handled=False)


class Dropping(SMTP):
    """Closes the connection in the middle of the connection's DATA numbered drop_at, or of
    every DATA when drop_at is 0."""
    drop_at = 0
    datas = 0

    async def smtp_DATA(self, arg):
        self.datas += 1
        if self.drop_at and self.datas != self.drop_at:
            return await super().smtp_DATA(arg)
        await self.push("354 End data with <CR><LF>.<CR><LF>")
        await self._reader.readuntil(b"\r\n")
        self.transport.abort()


class DroppingThird(Dropping):
    drop_at = 3


class ClosingThird(SMTP):
    mails = 0

    async def smtp_MAIL(self, arg):
        self.mails += 1
        if self.mails != 3:
            return await super().smtp_MAIL(arg)
        await self.push("421 4.7.0 Too many mails on one connection, closing")
        self.transport.close()


class Stalling(SMTP):
    datas = 0

    async def smtp_DATA(self, arg):
        self.datas += 1
        if self.datas < STALL_AT:
            return await super().smtp_DATA(arg)
        open(os.path.join(out_dir, "stalled"), "w").close()
        await asyncio.Event().wait()


async def main():
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    loop = asyncio.get_running_loop()
    listeners = []
    for name, kind, auth in (("normal", SMTP, check), ("refuse", SMTP, refuse),
                             ("drop", Dropping, check), ("dropthird", DroppingThird, check),
                             ("closethird", ClosingThird, check),
                             ("stall", Stalling, check)):
        server = await loop.create_server(
            lambda kind=kind, auth=auth: kind(Keeper(), tls_context=context, authenticator=auth,
                                              hostname="localhost"),
            "127.0.0.1", 0)
        listeners.append(server)
        print(name, server.sockets[0].getsockname()[1], flush=True)
    await asyncio.gather(*(s.serve_forever() for s in listeners))


asyncio.run(main())
