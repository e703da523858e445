#!/usr/bin/env python3
"""Regenerates the valuation tables in data/law/ from the statutory CSV tables and the single
published rows known to us.  Every cell that two sources give must agree; a § 14 factor computed
from a life expectancy must equal the published factor where both exist.

usage: python3 tools/gen_law_data.py [SHARED_TABLES_DIR] [OUT_DIR]
       defaults: /work/shared/law/tables  data/law   (run from the repository root)
"""
import csv
import os
import sys
from decimal import Decimal, ROUND_HALF_UP

SRC = sys.argv[1] if len(sys.argv) > 1 else '/work/shared/law/tables'
OUT = sys.argv[2] if len(sys.argv) > 2 else 'data/law'


def r3(x):
    return Decimal(repr(x)).quantize(Decimal('0.001'), ROUND_HALF_UP)


def p14_factor(e):
    # § 14 Abs. 1 BewG: 5.5 % annuity over e(x) years, mean of in-advance and in-arrears
    return r3((1 - 1.055 ** (-e)) / 0.055 * 1.0275)


# Periods of the § 14 Abs. 1 BewG tables: id, first valuation date, life table, publication, and
# whether the period serves only declarations that chose the 2009 law for an acquisition before
# 2009 (Art. 3 ErbStRG). Without that option every valuation date before 2009 reads the old
# Anlage 9 BewG.
PERIODS = [
    ('anlage9_alt', '', 'Anlage 9 BewG in der Fassung vor 2009', 'BewG Anlage 9 a.F.', ''),
    ('art3_2007', '2007-01-01', 'Sterbetafel 2003/2005', 'BMF-Schreiben 2009 zu Art. 3 ErbStRG, Anlage 1', '1'),
    ('art3_2008', '2008-01-01', 'Sterbetafel 2004/2006', 'BMF-Schreiben 2009 zu Art. 3 ErbStRG, Anlage 2', '1'),
    ('2009', '2009-01-01', 'Sterbetafel 2005/2007', 'BMF 20.01.2009', ''),
    ('2010', '2010-01-01', 'Sterbetafel 2006/2008', 'BMF 2009', ''),
    ('2011', '2011-01-01', 'Sterbetafel 2007/2009', 'BMF 2010', ''),
    ('2012', '2012-01-01', 'Sterbetafel 2008/2010', 'BMF 26.09.2011', ''),
    ('2013', '2013-01-01', 'Sterbetafel 2009/2011', 'BMF 26.10.2012, BStBl 2012 I S. 950 (auch 2014, 2015)', ''),
    ('2016', '2016-01-01', 'Sterbetafel 2010/2012', 'BMF 02.12.2015', ''),
    ('2017', '2017-01-01', 'Sterbetafel 2013/2015', 'BMF 04.11.2016, BStBl 2016 I S. 1166 (auch 2018)', ''),
    ('2019', '2019-01-01', 'Sterbetafel 2015/2017', 'BMF 22.11.2018', ''),
    ('2020', '2020-01-01', 'Sterbetafel 2016/2018', 'BMF 02.12.2019', ''),
    ('2021', '2021-01-01', 'Sterbetafel 2017/2019', 'BMF 28.10.2020', ''),
    ('2022', '2022-01-01', 'Sterbetafel 2018/2020', 'BMF 04.10.2021, BStBl 2021 I S. 1821', ''),
    ('2023', '2023-01-01', 'Sterbetafel 2019/2021', 'BMF 2022', ''),
    ('2024', '2024-01-01', 'Sterbetafel 2020/2022', 'BMF 01.12.2023', ''),
    ('2025', '2025-01-01', 'Sterbetafel 2021/2023', 'BMF 09.12.2024', ''),
    ('2026', '2026-01-01', 'Sterbetafel 2022/2024', 'BMF 21.10.2025', ''),
]

# Single published factors (men, women) at ages 0, 60 and 100 of each period.
EDGE_ROWS = {
    '2023': ((18.403, 12.824, 1.735), (18.467, 13.879, 1.924)),
    '2022': ((18.405, 12.852, 1.753), (18.467, 13.889, 1.915)),
    '2021': ((18.404, 12.858, 1.744), (18.466, 13.884, 1.933)),
    '2020': ((18.402, 12.833, 1.735), (18.465, 13.871, 1.951)),
    '2019': ((18.400, 12.810, 1.819), (18.464, 13.856, 1.996)),
    '2017': ((18.398, 12.779, 1.716), (18.463, 13.832, 1.852)),
    '2016': ((18.391, 12.703, 1.807), (18.460, 13.791, 1.951)),
    '2013': ((18.391, 12.713, 1.879), (18.459, 13.772, 2.022)),
    '2012': ((18.387, 12.665, 1.888), (18.457, 13.743, 2.031)),
    '2011': ((18.384, 12.626, 1.879), (18.457, 13.733, 2.031)),
    '2010': ((18.382, 12.590, 1.879), (18.455, 13.706, 1.987)),
    '2009': ((18.377, 12.531, 1.852), (18.453, 13.679, 1.969)),
    # Printed for 2008 valuation dates; they are the annuity over the remaining life expectancy of
    # Sterbetafel 2004/2006 (see SINGLE_EX), i.e. Anlage 2 of the 2009 letter on Art. 3 ErbStRG.
    'art3_2008': ((18.373, 12.475, 1.879), (18.451, 13.647, 1.942)),
    'anlage9_alt': ((17.908, 10.448, 1.662), (18.136, 12.034, 1.761)),
}

# Further single published rows: (period, age) -> (e men, V men, e women, V women); None = unknown.
EXTRA_ROWS = {
    ('2023', 0): (78.54, None, 83.38, None),
    ('2023', 20): (58.99, 17.888, 63.76, 18.067),
    ('2023', 40): (39.57, 16.436, 44.07, 16.917),
    ('2023', 60): (21.66, None, 25.37, None),
    ('2023', 80): (8.09, 6.567, 9.61, 7.514),
    ('2023', 100): (1.82, None, 2.03, None),
    ('anlage9_alt', 1): (None, 18.040, None, 18.239),
    ('anlage9_alt', 20): (None, 17.151, None, 17.616),
    ('anlage9_alt', 40): (None, 14.945, None, 15.902),
    ('anlage9_alt', 80): (None, 4.693, None, 5.622),
}

# Single life expectancies quoted in the index of the BMF letters (bmf_vervielfaeltiger_p14_index.csv);
# the factor is computed from them like every other computed row.
SINGLE_EX = {
    ('2010', 0): (77.17, 82.40),
    ('2010', 20): (57.74, 62.85),
    ('2012', 47): (32.19, None),
    ('2025', 60): (21.34, 25.03),
    # Destatis 12621-0002, Sterbetafel 2004/2006 (source A of the shared tables README)
    ('art3_2008', 0): (76.64, 82.08),
    ('art3_2008', 60): (20.58, 24.49),
    ('art3_2008', 100): (1.98, 2.05),
}

# Rows computed from a life expectancy that is known to be misprinted in its source: left out.
SUSPECT = {('2016', 1, 'f')}

# Whole-year life expectancy for valuation dates before 2009 (age: men, women).
WHOLE_YEAR = {20: (53, 59), 40: (34, 40), 60: (17, 21), 80: (6, 7), 100: (2, 2), 101: (0, 0)}

# Tables for capital claims: only these rows of the published tables are known.
TILGUNG = {0: 0.0, 1: 0.487, 2: 0.949, 3: 1.394, 10: 4.113, 20: 7.032, 50: 11.869, 100: 14.814}
ANN_LOW_RATES = ['0.5', '1.0', '1.5', '2.0', '2.5']
ANN_LOW = {0: (0, 0, 0, 0, 0), 1: (0.012, 0.010, 0.007, 0.005, 0.002),
           100: (33.746, 22.036, 13.722, 7.717, 3.304)}
ANN_HIGH_RATES = ['9.5', '10.0', '10.5', '11.0', '11.5', '12.0', '12.5', '13.0', '13.5']
ANN_HIGH = {1: (0.002, 0.005, 0.007, 0.009, 0.012, 0.014, 0.016, 0.018, 0.021),
            99: (0.925, 1.756, 2.508, 3.191, 3.815, 4.386, 4.912, 5.397, 5.846)}


CONFLICTS = []
REJECTED = []   # computed columns that disagree with a published row


class Cells:
    """(period, age) -> [e_m, V_m, e_f, V_f] with the sources that gave them."""

    def __init__(self):
        self.rows = {}

    def put(self, period, age, idx, value, origin):
        if value is None or value == '':
            return
        value = Decimal(str(value))
        row = self.rows.setdefault((period, age), [[None] * 4, []])
        old = row[0][idx]
        if old is not None and old != value:
            CONFLICTS.append('conflict %s age %d col %d: %s vs %s (%s)' % (period, age, idx, old, value, origin))
            return
        row[0][idx] = value
        if origin not in row[1]:
            row[1].append(origin)


def fmt(d, places):
    return '' if d is None else str(d.quantize(Decimal(1).scaleb(-places)))


# Valuation years whose complete § 14 table (ages 0-100, e(x) and factor) the shared folder holds.
COMPLETE_P14_YEARS = ('2010', '2011', '2012', '2013', '2016', '2017', '2019', '2020', '2021', '2022',
                      '2024', '2026')

# Partial rows of the shared folder: first valuation date of their rows -> period.
PARTIAL_P14 = {'2007-01-01': 'art3_2007', '2009-01-01': '2009', '2013-01-01': '2013', '2016-01-01': '2016'}


def add_single_rows(cells):
    for period, (men, women) in EDGE_ROWS.items():
        for age, m, f in zip((0, 60, 100), men, women):
            cells.put(period, age, 1, m, 'einzelwert')
            cells.put(period, age, 3, f, 'einzelwert')
    for (period, age), vals in EXTRA_ROWS.items():
        for idx, v in enumerate(vals):
            cells.put(period, age, idx, v, 'einzelwert')
    for (period, age), (em, ef) in SINGLE_EX.items():
        for idx, e in ((0, em), (2, ef)):
            if e is not None:
                cells.put(period, age, idx, e, 'ex_einzeln')
                cells.put(period, age, idx + 1, p14_factor(e), 'ex_einzeln')


def add_complete_p14_tables(cells):
    """A computed column (one sex of one year) is taken only when it reproduces every published
    factor of that column; otherwise the column is left out (reported) and the published rows stay."""
    for year in COMPLETE_P14_YEARS:
        with open(os.path.join(SRC, 'bmf_vervielfaeltiger_p14_%s.csv' % year), encoding='utf-8') as fh:
            rows = {int(r['alter']): r for r in csv.DictReader(fh)}
        if set(rows) != set(range(101)):
            sys.exit('%s: complete table does not hold ages 0-100' % year)
        for sex, cols, idx in (('men', ('lebenserwartung_maenner', 'vervielfaeltiger_maenner'), 0),
                               ('women', ('lebenserwartung_frauen', 'vervielfaeltiger_frauen'), 2)):
            clashes = []
            for age, r in rows.items():
                if '' in (r[cols[0]], r[cols[1]]):
                    sys.exit('%s age %d: empty cell in a complete table' % (year, age))
                known = cells.rows.get((year, age))
                if known and known[0][idx + 1] is not None and known[0][idx + 1] != Decimal(r[cols[1]]):
                    clashes.append('age %d published %s, computed %s' % (age, known[0][idx + 1], r[cols[1]]))
            if clashes:
                REJECTED.append('%s %s: computed column left out (%s)' % (year, sex, '; '.join(clashes)))
                continue
            for age, r in rows.items():
                cells.put(year, age, idx, r[cols[0]], 'ex_destatis')
                cells.put(year, age, idx + 1, r[cols[1]], 'ex_destatis')


def add_partial_p14_rows(cells):
    with open(os.path.join(SRC, 'bmf_vervielfaeltiger_p14_partial_rows.csv'), encoding='utf-8') as fh:
        for r in csv.DictReader(fh):
            period = PARTIAL_P14.get(r['gueltig_fuer_stichtage'][:10])
            if period is None:
                sys.exit('partial rows: unknown first valuation date %s' % r['gueltig_fuer_stichtage'])
            # the BMF letter on Art. 3 ErbStRG printed these rows itself
            origin = 'einzelwert' if period.startswith('art3') else 'ex_erlass'
            age = int(r['alter'])
            for idx, col, sex in ((0, 'lebenserwartung_maenner', 'm'), (1, 'vervielfaeltiger_maenner', 'm'),
                                  (2, 'lebenserwartung_frauen', 'f'), (3, 'vervielfaeltiger_frauen', 'f')):
                if (period, age, sex) not in SUSPECT:
                    cells.put(period, age, idx, r[col], origin)


def check_factors(cells):
    # every factor with a life expectancy beside it must be the annuity over that expectancy
    for (period, age), (vals, _) in cells.rows.items():
        for e, v in ((vals[0], vals[1]), (vals[2], vals[3])):
            if e is not None and v is not None and p14_factor(float(e)) != v:
                sys.exit('factor mismatch %s age %d: e=%s V=%s' % (period, age, e, v))


def write_p14(cells):
    order = {p[0]: i for i, p in enumerate(PERIODS)}
    with open(os.path.join(OUT, 'p14_perioden.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['periode', 'gueltig_ab', 'sterbetafel', 'quelle', 'nur_mit_option'])
        w.writerows(PERIODS)
    with open(os.path.join(OUT, 'p14_vervielfaeltiger.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['periode', 'alter', 'lebenserwartung_maenner', 'vervielfaeltiger_maenner',
                    'lebenserwartung_frauen', 'vervielfaeltiger_frauen', 'herkunft'])
        for (period, age) in sorted(cells.rows, key=lambda k: (order[k[0]], k[1])):
            vals, origin = cells.rows[(period, age)]
            w.writerow([period, age, fmt(vals[0], 2), fmt(vals[1], 3), fmt(vals[2], 2), fmt(vals[3], 3),
                        '+'.join(origin)])
    with open(os.path.join(OUT, 'p14_lebenserwartung_vor2009.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['alter', 'jahre_maenner', 'jahre_frauen'])
        for age in sorted(WHOLE_YEAR):
            w.writerow([age, *WHOLE_YEAR[age]])


def write_claim_tables():
    with open(os.path.join(OUT, 'kapford_tilgung.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['jahre', 'vervielfaeltiger'])
        for n in sorted(TILGUNG):
            w.writerow([n, '%.3f' % TILGUNG[n]])
    for name, rates, rows in (('kapford_annuitaet_niedrig.csv', ANN_LOW_RATES, ANN_LOW),
                              ('kapford_annuitaet_hoch.csv', ANN_HIGH_RATES, ANN_HIGH)):
        with open(os.path.join(OUT, name), 'w', newline='', encoding='utf-8') as fh:
            w = csv.writer(fh, lineterminator='\n')
            w.writerow(['jahre', *rates])
            for n in sorted(rows):
                w.writerow([n, *('%.3f' % v for v in rows[n])])


def copy_anlage9a():
    with open(os.path.join(SRC, 'bewg_anlage09a_2018.csv'), encoding='utf-8') as src, \
            open(os.path.join(OUT, 'bewg_anlage09a.csv'), 'w', encoding='utf-8') as dst:
        dst.write(src.read())


def main():
    cells = Cells()
    add_single_rows(cells)
    add_complete_p14_tables(cells)
    add_partial_p14_rows(cells)
    if CONFLICTS:
        sys.exit('\n'.join(CONFLICTS))
    check_factors(cells)
    os.makedirs(OUT, exist_ok=True)
    write_p14(cells)
    write_claim_tables()
    copy_anlage9a()
    for note in REJECTED:
        print('note: ' + note)


if __name__ == '__main__':
    main()
