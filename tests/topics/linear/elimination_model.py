#!/usr/bin/env python3
"""Expected solutions of the seven-equation system in topic_tests.cpp, from a model of the
elimination written apart from the program: exact rationals, every stored value rounded to a
64-bit and then to a 24-bit mantissa (round half to even), as an extended intermediate stored
into a single is. Prints each solution as the solutions box shows it (ten significant digits,
an exact half rounded away from zero), then how many of them a model would get differently
that rounds each product to single first, or that forms the intermediates in double."""
from fractions import Fraction as F

A = [[-5, 9, -7, -1, -6, 6, 5], [6, 3, -3, -6, 6, -9, 3], [4, -9, 5, -1, -2, 9, -6],
     [1, -9, -9, -9, 8, -9, 3], [-3, 4, -9, 7, -2, 5, 6], [8, -2, 2, -2, -2, 5, 0],
     [-9, 4, 8, -6, -4, 0, -6]]
X = [1, -2, 3, -4, 5, -6, 7]
B = [sum(a * x for a, x in zip(row, X)) for row in A]


def rounded(x, bits):
    if x == 0:
        return F(0)
    sign, x = (-1 if x < 0 else 1), abs(x)
    e = 0
    while x >= F(2) ** (e + bits):
        e += 1
    while x < F(2) ** (e + bits - 1):
        e -= 1
    scaled = x / F(2) ** e
    n = scaled.numerator // scaled.denominator
    rest = scaled - n
    if rest > F(1, 2) or (rest == F(1, 2) and n % 2 == 1):
        n += 1
    return sign * n * F(2) ** e


def solve(wide_bits=64, single_products=False):
    def store(x):
        return rounded(rounded(x, wide_bits), 24)

    def product(a, b):
        return rounded(a * b, 24) if single_products else a * b

    n = len(A)
    a = [[F(v) for v in row] + [F(b)] for row, b in zip(A, B)]
    for k in range(n):
        p = k
        for i in range(k + 1, n):
            if abs(a[i][k]) > abs(a[p][k]):
                p = i
        a[k], a[p] = a[p], a[k]
        pivot = a[k][k]
        for j in range(k, n + 1):
            a[k][j] = store(a[k][j] / pivot)
        for i in range(k + 1, n):
            factor, a[i][k] = a[i][k], F(0)
            for j in range(k + 1, n + 1):
                a[i][j] = store(a[i][j] - product(a[k][j], factor))
    for k in range(n - 2, -1, -1):
        for i in range(k, -1, -1):
            a[i][n] = store(a[i][n] - product(a[i][k + 1], a[k + 1][n]))
    return [row[n] for row in a]


def scientific(x):
    if x == 0:
        return " 0.000000000E+0000"
    sign, x = ("-" if x < 0 else " "), abs(x)
    e = 0
    while x >= F(10) ** (e + 1):
        e += 1
    while x < F(10) ** e:
        e -= 1
    scaled = x / F(10) ** (e - 9)
    n = scaled.numerator // scaled.denominator
    if scaled - n >= F(1, 2):
        n += 1
    if n >= 10 ** 10:
        n, e = n // 10, e + 1
    d = str(n)
    return f"{sign}{d[0]}.{d[1:]}E{'-' if e < 0 else '+'}{abs(e):04d}"


if __name__ == "__main__":
    expected = [scientific(v) for v in solve()]
    for i, text in enumerate(expected, 1):
        print(i, text)
    for name, values in (("single products", solve(single_products=True)),
                         ("double intermediates", solve(wide_bits=53))):
        print(name, "differ in", sum(scientific(v) != t for v, t in zip(values, expected)))
