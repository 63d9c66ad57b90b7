"""Holds the request reader's table of cases to an independent, strict reader of HTTP/1.1, fed the same bytes, all at
once and a byte at a time: where the two disagree, the table says so and why."""

import json
import sys
import urllib.parse

import h11


def joined(pieces):
    return "".join(piece if isinstance(piece, str) else piece[0] * piece[1] for piece in pieces)


def read(data, largest_body, byte_by_byte):
    """The strict reader's verdict on the bytes of one request: done, more, too large or bad; and, when done, what
    the reader of the table would give."""
    connection = h11.Connection(h11.SERVER, max_incomplete_event_size=16 * 1024)
    pieces = [data[at:at + 1] for at in range(len(data))] if byte_by_byte else [data]
    target, body, waiting = None, b"", False
    try:
        for piece in pieces + [None]:
            if piece is not None:
                connection.receive_data(piece)
            while True:
                event = connection.next_event()
                if event is h11.NEED_DATA:
                    break
                if isinstance(event, h11.Request):
                    target = event.target
                    waiting = connection.they_are_waiting_for_100_continue
                    length = dict(event.headers).get(b"content-length")
                    if length is not None and int(length) > largest_body:
                        return {"read": "too large"}
                elif isinstance(event, h11.Data):
                    body += event.data
                    if len(body) > largest_body:
                        return {"read": "too large"}
                elif isinstance(event, h11.EndOfMessage):
                    # Whether the connection stays open shows in what the answer does to it.
                    connection.send(h11.Response(status_code=200, headers=[("Content-Length", "0")]))
                    connection.send(h11.EndOfMessage())
                    path = urllib.parse.urlsplit(target.decode("latin-1")).path or "/"
                    return {"read": "done", "path": path, "body": joined([body.decode("latin-1")]),
                            "keepAlive": connection.our_state is h11.DONE, "continue": waiting}
            if piece is None:
                return {"read": "more", "continue": waiting}
    except h11.RemoteProtocolError as error:
        return {"read": "bad", "status": error.error_status_hint}


def verdict_of(said):
    """What a verdict holds that the two readers must agree on: the request read whole, whether a head that was read
    asks for a 100 (Continue), and the status that refuses bytes that are bad."""
    if said["read"] == "done":
        keys = ("read", "path", "body", "keepAlive", "continue")
    elif said["read"] == "more":
        keys = ("read", "continue")
    elif said["read"] == "bad":
        keys = ("read", "status")
    else:
        keys = ("read",)
    defaults = {"continue": False, "status": 400}
    return {key: said.get(key, defaults.get(key)) for key in keys if key in said or key in defaults}


def main(table_file):
    with open(table_file, encoding="utf-8") as file:
        table = json.load(file)
    failures = 0
    for case in table["cases"]:
        data = joined(case["bytes"]).encode("latin-1")
        expected = {key: case[key] for key in ("read", "path", "body", "keepAlive", "continue", "status") if key in case}
        if "body" in expected:
            expected["body"] = joined(expected["body"] if isinstance(expected["body"], list) else [expected["body"]])
        expected.update(case.get("strict", {}))
        expected = verdict_of(expected)
        for byte_by_byte in (False, True):
            verdict = verdict_of(read(data, table["largestBody"], byte_by_byte))
            # What a request that the table does not read whole holds is no verdict.
            if verdict["read"] == "done" and "path" not in expected:
                verdict = {"read": "done", "continue": verdict["continue"]}
            if verdict != expected:
                failures += 1
                cut = " byte by byte" if byte_by_byte else ""
                print(f"{case['why']}{cut}: the strict reader says {verdict}, the table {expected}")
    print(f"{len(table['cases'])} cases, {failures} disagreements")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
