#!/usr/bin/env python3
"""Misbehaving HTTP servers for the web client's tests, on 127.0.0.1 with a free port.

--mode silent: accepts connections and reads requests but never answers.
--mode cut:    answers 200 with a Content-Length larger than the body it
               sends, then closes the connection mid-body.
The bound port is written to --port-file once the server listens.
"""

import argparse
import os
import socket
import threading

PROMISED_LENGTH = 700
SENT_BODY = b"ZZZ 99999\n4\nYYY 88888\n"


def write_port_file(path, port):
    temp = path + ".new"
    with open(temp, "w", encoding="ascii") as f:
        f.write("%d\n" % port)
    os.replace(temp, path)


def read_request(connection):
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = connection.recv(4096)
        if not chunk:
            break
        data += chunk


def silent(connection, held):
    read_request(connection)
    held.append(connection)  # kept open, never answered


def cut(connection, held):
    read_request(connection)
    head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: %d\r\n\r\n" % PROMISED_LENGTH
    connection.sendall(head.encode("ascii") + SENT_BODY)
    connection.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mode", choices=("silent", "cut"), required=True)
    parser.add_argument("--port-file", required=True)
    args = parser.parse_args()
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    write_port_file(args.port_file, listener.getsockname()[1])
    serve = silent if args.mode == "silent" else cut
    held = []
    while True:
        connection, _ = listener.accept()
        threading.Thread(target=serve, args=(connection, held), daemon=True).start()


if __name__ == "__main__":
    main()
