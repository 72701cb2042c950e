"""The world-tour table as the picture generator reads it: one location a
line of src/content/tour/WorldTourRows.txt, fields split on '|'."""

import dataclasses
import os

TABLE = "src/content/tour/WorldTourRows.txt"


@dataclasses.dataclass(frozen=True)
class Row:
    kind: str  # "T" world tour, "C" challenge
    country_order: int
    country: str
    location_id: int
    location_order: int
    background_id: int
    name: str


def read(root):
    rows = []
    with open(os.path.join(root, TABLE), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            fields = line.split("|")
            if len(fields) < 7 or fields[0] not in ("T", "C"):
                raise ValueError(f"{TABLE}:{number}: not a location row")
            rows.append(Row(fields[0], int(fields[1]), fields[2], int(fields[3]), int(fields[4]), int(fields[5]),
                            fields[6]))
    return rows
