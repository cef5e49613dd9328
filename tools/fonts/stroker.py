"""Turns the stroke descriptions of a glyph into filled outlines.

A glyph is a list of strokes on a grid. Each stroke is one string:

    M x y                   start a path at (x, y)
    L x y [x y ...]         straight lines to the points (each point is a corner)
    Q cx cy x y             quadratic curve to (x, y)
    C ax ay bx by x y       cubic curve to (x, y)
    A cx cy degrees         arc around (cx, cy) from the current point; positive turns anticlockwise
    Z                       close the path
    O cx cy r               a circle of radius r (a ring of pen width)
    D cx cy r               a filled dot of radius r

The y axis points up, as in the font. The pen decides the width, the caps, the joins
and, for brush-like scripts, how the width follows the direction and tapers at the ends.
Outlines come out as closed point lists: filled ones clockwise, holes anticlockwise, so
the non-zero rule fills overlapping strokes as one shape.
"""

import math

CHORD_ERROR = 0.4  # font units between a curve and its flattened chords


class DesignError(ValueError):
    pass


class Pen:
    def __init__(self, width, cap="butt", join="miter", miter_limit=3.0,
                 contrast=0.0, nib_angle=0.0, taper=0.0, tip=1.0):
        self.half_width = width / 2
        self.cap = cap
        self.join = join
        self.miter_limit = miter_limit
        self.contrast = contrast          # 0: even width; 1: a pure broad nib
        self.nib_angle = math.radians(nib_angle)
        self.taper = taper                # share of the length over which each end thins
        self.tip = tip                    # width at the very ends, as a share of the full width

    @classmethod
    def from_description(cls, description):
        return cls(**description)

    def half_width_at(self, direction, position):
        """Half the width where the pen moves along direction, position in 0..1 of the length."""
        angle = math.atan2(direction[1], direction[0])
        nib = 1 - self.contrast + self.contrast * abs(math.sin(angle - self.nib_angle))
        end_distance = min(position, 1 - position)
        thinning = 1.0
        if self.taper > 0 and end_distance < self.taper:
            thinning = self.tip + (1 - self.tip) * math.sin(math.pi / 2 * end_distance / self.taper)
        return self.half_width * nib * thinning


# ---- vectors -------------------------------------------------------------------------

def add(a, b): return (a[0] + b[0], a[1] + b[1])
def sub(a, b): return (a[0] - b[0], a[1] - b[1])
def scale(a, s): return (a[0] * s, a[1] * s)
def dot(a, b): return a[0] * b[0] + a[1] * b[1]
def cross(a, b): return a[0] * b[1] - a[1] * b[0]
def length(a): return math.hypot(a[0], a[1])
def unit(a):
    size = length(a)
    if size == 0:
        raise DesignError("a stroke has no direction here (equal points, or it turns straight back)")
    return (a[0] / size, a[1] / size)
def left_normal(direction): return (-direction[1], direction[0])


def signed_area(points):
    return sum(cross(points[i], points[(i + 1) % len(points)]) for i in range(len(points))) / 2


def arc_steps(radius, sweep):
    if radius <= CHORD_ERROR:
        return 1
    step = 2 * math.acos(1 - CHORD_ERROR / radius)
    return max(2, math.ceil(abs(sweep) / step))


def arc_points(centre, radius, start_angle, sweep):
    """Points on an arc, the first excluded, the last included."""
    steps = arc_steps(radius, sweep)
    return [add(centre, (radius * math.cos(start_angle + sweep * i / steps),
                         radius * math.sin(start_angle + sweep * i / steps)))
            for i in range(1, steps + 1)]


def circle(centre, radius, clockwise):
    points = arc_points(centre, radius, 0, -2 * math.pi if clockwise else 2 * math.pi)
    return points[:-1] if len(points) > 1 else points


# ---- parsing -------------------------------------------------------------------------

class Path:
    """A centre line: its points and, for each, whether it is a designed corner."""

    def __init__(self):
        self.points = []
        self.corners = []
        self.closed = False

    def add(self, point, corner):
        if self.points and length(sub(point, self.points[-1])) < 1e-6:
            self.corners[-1] = self.corners[-1] or corner
            return
        self.points.append(point)
        self.corners.append(corner)


def parse_stroke(text, unit_size, curve_samples):
    """One stroke string -> ('path', Path) | ('ring', centre, radius) | ('dot', centre, radius)."""
    tokens = text.replace(",", " ").split()
    if not tokens:
        raise DesignError("empty stroke")
    command, numbers = tokens[0], tokens[1:]

    def coordinates(values):
        return [float(value) * unit_size for value in values]

    if command in ("O", "D"):
        if len(numbers) != 3:
            raise DesignError(f"{command} takes cx cy r: {text!r}")
        x, y, radius = coordinates(numbers)
        return ("ring" if command == "O" else "dot", (x, y), radius)

    path = Path()
    index = 0
    current = None
    while index < len(tokens):
        command = tokens[index]
        index += 1
        arguments = []
        while index < len(tokens) and not tokens[index].isalpha():
            arguments.append(float(tokens[index]))
            index += 1
        if command == "M":
            if current is not None or len(arguments) != 2:
                raise DesignError(f"M starts a stroke once with x y: {text!r}")
            current = tuple(coordinates(arguments))
            path.add(current, True)
        elif current is None:
            raise DesignError(f"a stroke must start with M: {text!r}")
        elif command == "L":
            if not arguments or len(arguments) % 2:
                raise DesignError(f"L takes pairs of x y: {text!r}")
            for i in range(0, len(arguments), 2):
                current = tuple(coordinates(arguments[i:i + 2]))
                path.add(current, True)
        elif command in ("Q", "C"):
            count = 4 if command == "Q" else 6
            if len(arguments) != count:
                raise DesignError(f"{command} takes {count} numbers: {text!r}")
            values = coordinates(arguments)
            controls = [current] + [tuple(values[i:i + 2]) for i in range(0, count, 2)]
            for step in range(1, curve_samples + 1):
                path.add(bezier(controls, step / curve_samples), step == curve_samples)
            current = controls[-1]
        elif command == "A":
            if len(arguments) != 3:
                raise DesignError(f"A takes cx cy degrees: {text!r}")
            centre = tuple(coordinates(arguments[:2]))
            radius = length(sub(current, centre))
            start = math.atan2(current[1] - centre[1], current[0] - centre[0])
            points = arc_points(centre, radius, start, math.radians(arguments[2]))
            for i, point in enumerate(points):
                path.add(point, i == len(points) - 1)
            current = points[-1]
        elif command == "Z":
            if arguments:
                raise DesignError(f"Z takes nothing: {text!r}")
            if length(sub(path.points[0], path.points[-1])) < 1e-6:
                path.points.pop()
                path.corners.pop()
            path.closed = True
        else:
            raise DesignError(f"unknown command {command!r} in {text!r}")
    if len(path.points) < 2:
        raise DesignError(f"a stroke needs two points: {text!r}")
    return ("path", path)


def bezier(controls, t):
    points = list(controls)
    while len(points) > 1:
        points = [add(scale(a, 1 - t), scale(b, t)) for a, b in zip(points, points[1:])]
    return points[0]


# ---- stroking ------------------------------------------------------------------------

def positions_along(points, closed):
    """Share of the length at each point, 0 at the start and 1 at the end."""
    distances = [0.0]
    for a, b in zip(points, points[1:]):
        distances.append(distances[-1] + length(sub(b, a)))
    total = distances[-1] or 1.0
    return [distance / total for distance in distances] if not closed else [0.5] * len(points)


def join_points(pen, point, direction_in, direction_out, half_width, corner, side, text):
    """The outline points on one side (+1 left, -1 right) of a joint of the centre line."""
    normal_in, normal_out = left_normal(direction_in), left_normal(direction_out)
    agreement = 1 + dot(normal_in, normal_out)
    if agreement < 1e-3:
        raise DesignError(f"a stroke turns straight back on itself: {text!r}")
    miter = add(point, scale(add(normal_in, normal_out), side * half_width / agreement))
    turn = cross(direction_in, direction_out)
    outer = (turn < 0) if side > 0 else (turn > 0)
    if not outer or not corner or abs(turn) < 1e-9:
        return [miter]
    if pen.join == "round":
        start = math.atan2(side * normal_in[1], side * normal_in[0])
        sweep = math.atan2(cross(normal_in, normal_out), dot(normal_in, normal_out))
        return [add(point, scale(normal_in, side * half_width))] + arc_points(point, half_width, start, sweep)
    if pen.join == "miter" and 2 / math.sqrt(2 * agreement) <= pen.miter_limit:
        return [miter]
    return [add(point, scale(normal_in, side * half_width)),
            add(point, scale(normal_out, side * half_width))]


def check_inner_miter(points, directions, index, half_width, text):
    """The inner corner of a joint must not reach past the neighbouring points."""
    before, after = directions[index - 1], directions[index % len(directions)]
    agreement = 1 + dot(before, after)
    if agreement < 1e-3:
        return
    reach = half_width * math.sqrt(max(0.0, (1 - dot(before, after)) / agreement))
    segment_in = length(sub(points[index % len(points)], points[index - 1]))
    segment_out = length(sub(points[(index + 1) % len(points)], points[index % len(points)]))
    if reach > min(segment_in, segment_out) + 1e-6:
        raise DesignError(f"a corner is too sharp for its short sides: {text!r}")


def stroke_open(path, pen, text):
    points = list(path.points)
    directions = [unit(sub(b, a)) for a, b in zip(points, points[1:])]
    if pen.cap == "square":
        points[0] = sub(points[0], scale(directions[0], pen.half_width_at(directions[0], 0)))
        points[-1] = add(points[-1], scale(directions[-1], pen.half_width_at(directions[-1], 1)))
    positions = positions_along(points, False)
    left, right = [], []
    for i, point in enumerate(points):
        direction_in = directions[max(i - 1, 0)]
        direction_out = directions[min(i, len(directions) - 1)]
        half_width = pen.half_width_at(unit(add(direction_in, direction_out)), positions[i])
        if 0 < i < len(points) - 1:
            if path.corners[i]:
                check_inner_miter(points, directions, i, half_width, text)
            left += join_points(pen, point, direction_in, direction_out, half_width, path.corners[i], 1, text)
            right += join_points(pen, point, direction_in, direction_out, half_width, path.corners[i], -1, text)
        else:
            normal = left_normal(direction_in if i else direction_out)
            left.append(add(point, scale(normal, half_width)))
            right.append(sub(point, scale(normal, half_width)))
    outline = left + cap_points(pen, points[-1], directions[-1], positions[-1])
    outline += right[::-1] + cap_points(pen, points[0], scale(directions[0], -1), 0.0)
    return [outline]


def cap_points(pen, point, direction, position):
    """Round caps: the half circle from the left side around the end to the right side."""
    if pen.cap != "round":
        return []
    half_width = pen.half_width_at(direction, position)
    normal = left_normal(direction)
    start = math.atan2(normal[1], normal[0])
    return arc_points(point, half_width, start, -math.pi)[:-1]


def stroke_closed(path, pen, text):
    points = path.points
    if len(points) < 3:
        raise DesignError(f"a closed stroke needs three points: {text!r}")
    directions = [unit(sub(points[(i + 1) % len(points)], points[i])) for i in range(len(points))]
    left, right = [], []
    for i, point in enumerate(points):
        direction_in, direction_out = directions[i - 1], directions[i]
        half_width = pen.half_width_at(unit(add(direction_in, direction_out)), 0.5)
        if path.corners[i]:
            check_inner_miter(points, directions, i, half_width, text)
        left += join_points(pen, point, direction_in, direction_out, half_width, path.corners[i], 1, text)
        right += join_points(pen, point, direction_in, direction_out, half_width, path.corners[i], -1, text)
    centre_area = signed_area(points)
    inner, outer = (left, right) if centre_area > 0 else (right, left)
    if signed_area(inner) * centre_area <= 0 or abs(signed_area(inner)) >= abs(signed_area(outer)):
        raise DesignError(f"a closed stroke is too small for the pen: {text!r}")
    return [clockwise(outer), anticlockwise(inner)]


def clockwise(points):
    return points if signed_area(points) < 0 else points[::-1]


def anticlockwise(points):
    return points if signed_area(points) > 0 else points[::-1]


def outline_glyph(strokes, unit_size, pen, curve_samples=24):
    """All contours of a glyph in font units (floats)."""
    contours = []
    for text in strokes:
        kind, *shape = parse_stroke(text, unit_size, curve_samples)
        if kind == "path":
            path = shape[0]
            contours += stroke_closed(path, pen, text) if path.closed else stroke_open(path, pen, text)
        elif kind == "ring":
            centre, radius = shape
            if radius <= pen.half_width:
                raise DesignError(f"a circle is too small for the pen: {text!r}")
            contours += [circle(centre, radius + pen.half_width, True),
                         circle(centre, radius - pen.half_width, False)]
        else:
            centre, radius = shape
            contours.append(circle(centre, radius, True))
    return contours
