#!/usr/bin/env python3
"""Regenerates the valuation tables in data/law/ from the statutory CSV tables and the single
published rows known to us.  Every cell that two sources give must agree; a § 14 factor computed
from a life expectancy must equal the published factor where both exist.

usage: python3 tools/gen_law_data.py SHARED_TABLES_DIR [OUT_DIR]
       SHARED_TABLES_DIR: the folder of the statutory CSV tables (the law folder's tables/, beside
       the law texts); OUT_DIR defaults to the repository's data/law.
"""
import csv
import os
import sys
from decimal import Decimal, ROUND_HALF_UP

if len(sys.argv) < 2:
    sys.exit(__doc__)
SRC = sys.argv[1]
OUT = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'law')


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


# ---------------------------------------------------------------------------------------------
# Building valuation (§§ 185, 190 BewG): total useful lives (Anlage 22), normal construction
# costs (Anlage 24 Teil II) of the 2009 rules in two issues and of the 2016 rules, and the building
# price index (§ 190 Abs. 2 BewG). Kept apart from the tables above.

# Construction-year classes of Anlage 24 (2009 rules): column text of the law table -> class.
RHK2009_KLASSEN = {'bis 1945': 0, '1946-1959': 1, '1960-1969': 2, '1970-1984': 3, '1985-1999': 4, 'ab 2000': 5}

# Rows of the cost table of the 2009 rules that the system quotes: (issue, code) -> six rows of
# (simple, medium, upscale). The earlier issue (valuation dates up to 31.12.2011, NHK 2000) is not
# among the law texts; these rows are all that is known of it. Two further quoted rows of the
# earlier issue (code 3.32, classes 3 and 4: 1640, 2070, 1760 and 1760, 2210, 1840) rise and fall
# within one row and are left out as doubtful.
RHK2009_QUOTED = {
    ('bis2011', '1.11'): [(580, 630, 740), (620, 680, 800), (670, 720, 850), (710, 770, 900), (760, 820, 970), (790, 860, 1010)],
    ('ab2012', '1.11'): [(640, 690, 810), (690, 740, 880), (730, 790, 940), (780, 840, 990), (840, 910, 1060), (870, 940, 1110)],
    ('bis2011', '2.11'): [(680, 680, 690), (680, 720, 780), (730, 760, 830), (770, 810, 880), (830, 870, 950), (870, 910, 990)],
    ('ab2012', '2.11'): [(750, 760, 770), (760, 800, 870), (810, 850, 920), (860, 900, 980), (920, 970, 1050), (970, 1010, 1100)],
    ('bis2011', '3.211'): [(950, 950, 950), (950, 1110, 1360), (1010, 1190, 1460), (1080, 1260, 1540), (1160, 1350, 1650), (1210, 1410, 1720)],
    ('ab2012', '3.211'): [(1060, 1060, 1060), (1060, 1240, 1510), (1130, 1320, 1620), (1200, 1400, 1710), (1280, 1500, 1840), (1340, 1570, 1910)],
    ('bis2011', '3.23'): [(1150, 1300, 1410), (1240, 1400, 1520), (1320, 1500, 1630), (1400, 1590, 1720), (1500, 1710, 1850), (1570, 1780, 1930)],
    ('ab2012', '3.23'): [(1150, 1300, 1410), (1240, 1400, 1520), (1320, 1500, 1630), (1400, 1590, 1720), (1500, 1710, 1850), (1570, 1780, 1930)],
    ('bis2011', '3.353'): [(540, 540, 540), (540, 700, 700), (580, 750, 750), (610, 790, 790), (650, 850, 850), (680, 890, 890)],
    ('ab2012', '3.353'): [(600, 600, 600), (600, 780, 780), (650, 840, 840), (680, 890, 890), (730, 950, 950), (770, 990, 990)],
    ('ab2012', '1.23', 3): (850, 920, 1250),
}
# Single rates of small garages (4.11) and carports (4.12), euros per square metre, by issue.
RHK2009_GARAGEN = {('bis2011', '4.11'): 290, ('bis2011', '4.12'): 170, ('ab2012', '4.11'): 320, ('ab2012', '4.12'): 190}

# Building types of the 2009 rules 1..34 and their total useful life; types 1..32 are the rows of
# Anlage 22 (2009) in their order, 33 and 34 (small garage, carport) are not in the law text.
GND2009_QUOTED = [80, 80, 80, 70, 70, 70, 70, 60, 60, 60, 60, 60, 60, 60, 60, 50, 50, 50, 50, 50, 50, 50, 50, 50,
                  50, 50, 50, 50, 50, 40, 40, 40, 50, 50]
# Building types of the 2016 rules 0..46 -> row of Anlage 22 (2016) and the life the system quotes.
GND2016 = [(2, 70), (0, 70), (0, 70), (0, 70), (0, 70), (1, 70), (2, 70), (3, 70), (6, 60), (6, 60), (5, 60),
           (12, 40), (12, 40), (8, 50), (8, 50), (8, 50), (9, 50), (9, 50), (11, 40), (11, 40), (13, 40), (14, 40),
           (14, 40), (14, 40), (14, 40), (18, 30), (10, 50), (18, 30), (7, 60), (15, 40), (15, 40), (15, 40),
           (15, 40), (16, 40), (16, 40), (16, 40), (16, 40), (16, 40), (17, 40), (17, 40), (17, 40), (4, 70),
           (4, 70), (4, 70), (4, 70), (19, 30), (19, 30)]

# Rows of the 2016 cost table that the system quotes (levels 1..5).
RHK2016_QUOTED = {
    '1.01': (655, 725, 835, 1005, 1260), '1.011': (688, 761, 877, 1055, 1323),
    '4.1': (650, 720, 825, 985, 1190), '4.2': (600, 665, 765, 915, 1105), '4.3': (590, 655, 755, 900, 1090),
    '5.1': (605, 675, 860, 1085, 1375), '6.1': (735, 815, 1040, 1685, 1900),
    '14.1': (245, 245, 245, 485, 780), '14.2': (480, 480, 480, 655, 780), '14.3': (560, 560, 560, 715, 850),
    '14.4': (530, 530, 530, 680, 810), '18.1': (235, 235, 235, 260, 310), '18.2': (245, 245, 245, 270, 350),
    '5.3': (None, None, 930, None, None),
}

# Building price index (2010 = 100) by year of the valuation date, as the system holds it:
# (residential types 1.01-5.1, other types). Years before 2016 read 2016; years published later
# are taken from the BMF table as published; a year after the last held reads the last, and the
# valuation reports that figure as missing.
BPI_QUOTED = {2016: (111.1, 111.4), 2017: (113.4, 113.7), 2018: (116.8, 117.4), 2019: (122.0, 122.7),
              2020: (127.2, 128.1), 2021: (129.2, 130.1), 2022: (141.0, 142.0)}


def write_building_tables(src, out):
    """Writes the gebaeude_* tables; returns the list of differences between the system's quoted
    figures and the law texts (the quoted figures are kept)."""
    diffs = []

    def read(name):
        with open(os.path.join(src, name), encoding='utf-8') as fh:
            return list(csv.DictReader(fh))

    # Anlage 22
    law22_2009 = [int(r['gesamtnutzungsdauer_jahre']) for r in read('bewg_anlage22_gesamtnutzungsdauer_2012.csv')]
    law22_2016 = [int(r['gesamtnutzungsdauer_jahre']) for r in read('bewg_anlage22_gesamtnutzungsdauer_2018.csv')]
    if len(law22_2009) != 32 or len(law22_2016) != 20:
        sys.exit('Anlage 22: unexpected row count')
    gnd_rows = []
    for art, jahre in enumerate(GND2009_QUOTED, start=1):
        if art <= 32:
            if law22_2009[art - 1] != jahre:
                diffs.append('GND 2009 type %d: system %d, Anlage 22 %d' % (art, jahre, law22_2009[art - 1]))
            gnd_rows.append(('2009', art, jahre, 'anlage22'))
        else:
            gnd_rows.append(('2009', art, jahre, 'system'))
    for art, (zeile, jahre) in enumerate(GND2016):
        if law22_2016[zeile] != jahre:
            diffs.append('GND 2016 type %d: system %d, Anlage 22 %d' % (art, jahre, law22_2016[zeile]))
        gnd_rows.append(('2016', art, jahre, 'anlage22'))

    # Anlage 24, 2009 rules
    law24 = {}
    for r in read('bewg_anlage24_regelherstellungskosten_2012.csv'):
        row = law24.setdefault(r['gkl'], [[None] * 3 for _ in range(6)])
        row[RHK2009_KLASSEN[r['baujahrgruppe']]][['einfach', 'mittel', 'gehoben'].index(r['ausstattungsstandard'])] = \
            int(r['eur_je_m2_bgf'])
    rhk09 = {}
    for gkl, rows in law24.items():
        if any(v is None for row in rows for v in row):
            sys.exit('Anlage 24 (2009) %s incomplete' % gkl)
        rhk09[('ab2012', gkl)] = ([tuple(row) for row in rows], 'anlage24')
    for key, rows in RHK2009_QUOTED.items():
        if len(key) == 3:
            ausgabe, gkl, klasse = key
            have = rhk09[(ausgabe, gkl)][0][klasse]
            if have != rows:
                diffs.append('RHK %s %s class %d: system %s, law %s' % (ausgabe, gkl, klasse, rows, have))
            continue
        if key in rhk09:
            have = rhk09[key][0]
            for k in range(6):
                if have[k] != rows[k]:
                    diffs.append('RHK %s %s class %d: system %s, law %s' % (key[0], key[1], k, rows[k], have[k]))
            rhk09[key] = (list(rows), rhk09[key][1])
        else:
            rhk09[key] = (list(rows), 'system')
    for (ausgabe, gkl), rate in RHK2009_GARAGEN.items():
        rhk09[(ausgabe, gkl)] = ([(rate, rate, rate)] * 6, 'system')

    # Anlage 24, 2016 rules
    rhk16 = {}
    for r in read('bewg_anlage24_regelherstellungskosten_2018.csv'):
        row = rhk16.setdefault(r['gebaeudeart_nr'], [None] * 5)
        stufe = r['standardstufe']
        first, _, last = stufe.partition('-')
        for s in range(int(first), int(last or first) + 1):
            row[s - 1] = int(r['eur_je_m2_bgf'])
    for gkl, row in rhk16.items():
        if any(v is None for v in row):
            sys.exit('Anlage 24 (2016) %s incomplete' % gkl)
    for gkl, row in RHK2016_QUOTED.items():
        for s, v in enumerate(row):
            if v is not None and rhk16[gkl][s] != v:
                diffs.append('RHK 2016 %s level %d: system %d, law %d' % (gkl, s + 1, v, rhk16[gkl][s]))
                rhk16[gkl][s] = v
    # two-family houses: one-family rows x 1.05, rounded half up (footnote of Anlage 24 Teil II)
    for gkl, row in rhk16.items():
        if len(gkl) == 5 and gkl.endswith('1') and gkl[:4] in rhk16:
            expect = [int((Decimal(v) * Decimal('1.05')).quantize(Decimal(1), ROUND_HALF_UP)) for v in rhk16[gkl[:4]]]
            if expect != row:
                diffs.append('RHK 2016 %s: not 1.05 x %s (%s against %s)' % (gkl, gkl[:4], row, expect))

    # § 190 Abs. 2 BewG price index
    bpi_law = {}
    for r in read('bmf_baupreisindizes_p190.csv'):
        bpi_law[int(r['bewertungsstichtage_im_jahr'])] = (r['index_gebaeudearten_1_01_bis_5_1'],
                                                          r['index_gebaeudearten_5_2_bis_18_2'])
    # the later table repeats 2023-2025 (they must agree) and adds 2026
    for r in read('bmf_baupreisindizes_p190_2023_2026.csv'):
        year = int(r['bewertungsstichtage_im_jahr'])
        pair = (r['index_gebaeudearten_1_01_bis_5_1'], r['index_gebaeudearten_5_2_bis_18_2'])
        if year in bpi_law and tuple(Decimal(x) for x in bpi_law[year]) != tuple(Decimal(x) for x in pair):
            sys.exit('Baupreisindex %d: the two tables differ' % year)
        bpi_law[year] = pair
    bpi_rows = []
    for year, (wohnen, sonst) in sorted(BPI_QUOTED.items()):
        law = bpi_law.get(year, ('', ''))
        herkunft = []
        for v, lv in ((wohnen, law[0]), (sonst, law[1])):
            if lv == '':
                herkunft.append('system')
            elif Decimal(lv) != Decimal(str(v)):
                diffs.append('Baupreisindex %d: system %s, BMF %s' % (year, v, lv))
                herkunft.append('system')
            else:
                herkunft.append('bmf')
        bpi_rows.append((year, '%.1f' % wohnen, '%.1f' % sonst, '+'.join(herkunft)))
    # Years published after the quoted ones are held as published: the last quoted year's index
    # would understate every later valuation (2023: 164.0 against 141.0).
    for year in sorted(y for y in bpi_law if y > max(BPI_QUOTED)):
        wohnen, sonst = bpi_law[year]
        if wohnen and sonst:
            bpi_rows.append((year, '%.1f' % Decimal(wohnen), '%.1f' % Decimal(sonst), 'bmf+bmf'))
        else:
            diffs.append('Baupreisindex %d: published only in part, not held' % year)

    def write(name, header, rows):
        with open(os.path.join(out, name), 'w', newline='', encoding='utf-8') as fh:
            w = csv.writer(fh, lineterminator='\n')
            w.writerow(header)
            w.writerows(rows)

    write('gebaeude_gesamtnutzungsdauer.csv', ['regeln', 'art', 'jahre', 'herkunft'], gnd_rows)
    rows = []
    for (ausgabe, gkl) in sorted(rhk09, key=lambda k: (k[0] != 'bis2011', [int(x) for x in k[1].split('.')[0:1]], k[1])):
        values, herkunft = rhk09[(ausgabe, gkl)]
        for klasse, (a, b, c) in enumerate(values):
            rows.append((ausgabe, gkl, klasse, a, b, c, herkunft))
    write('gebaeude_rhk_2009.csv', ['ausgabe', 'gkl', 'klasse', 'einfach', 'mittel', 'gehoben', 'herkunft'], rows)
    write('gebaeude_rhk_2016.csv', ['gkl', 'stufe1', 'stufe2', 'stufe3', 'stufe4', 'stufe5'],
          [(gkl, *rhk16[gkl]) for gkl in rhk16])
    write('gebaeude_baupreisindex.csv', ['jahr', 'wohnen', 'nichtwohnen', 'herkunft'], bpi_rows)
    return diffs



# ---------------------------------------------------------------------------------------------
# Agricultural and forestry valuation, 2009 law (§§ 158-175 BewG): the rate tables of Anlagen 14 to
# 19 by Land and administrative region, the standard gross margins that classify a farm (§ 163
# Abs. 3 BewG; only the rows known to us) and the livestock-unit keys. Kept apart from the tables
# above; writes the lafo_* files.

# Land numbers 1-16 in alphabetical order of the names; the administrative regions of the Länder
# that have them, in the order of the region index; the row of Anlage 14 each one reads.
LAFO_LAENDER = ['Baden-Württemberg', 'Bayern', 'Berlin', 'Brandenburg', 'Bremen', 'Hamburg', 'Hessen',
                'Mecklenburg-Vorpommern', 'Niedersachsen', 'Nordrhein-Westfalen', 'Rheinland-Pfalz', 'Saarland',
                'Sachsen', 'Sachsen-Anhalt', 'Schleswig-Holstein', 'Thüringen']
LAFO_REGIONEN = {
    1: ['Stuttgart', 'Karlsruhe', 'Freiburg', 'Tübingen'],
    2: ['Oberbayern', 'Niederbayern', 'Oberpfalz', 'Oberfranken', 'Mittelfranken', 'Unterfranken', 'Schwaben'],
    7: ['Darmstadt', 'Gießen', 'Kassel'],
    9: ['Braunschweig', 'Hannover', 'Lüneburg', 'Weser-Ems'],
    10: ['Düsseldorf', 'Köln', 'Münster', 'Detmold', 'Arnsberg'],
    13: ['Chemnitz', 'Dresden', 'Leipzig'],
    14: ['Dessau', 'Halle', 'Magdeburg'],
}
# Berlin, Bremen and Hamburg share the row "Stadtstaaten" of Anlage 14.
LAFO_STADTSTAATEN = (3, 5, 6)

# Standard gross margin per hectare of the simplified method, by Land and region (whole euros), as
# the system quotes it. The system quotes the single own row (489) for Land 5 and the shared row
# (605) for 3, 4 and 6; Anlage 14 gives Brandenburg (4) its own row and Bremen (5) the city-state
# row, and the system's rate rows quoted for "5" are Brandenburg's: the two are swapped here.
LAFO_SDB_JE_HA = {1: [604, 583, 593, 604], 2: [630, 648, 618, 567, 574, 597, 651], 3: [605], 4: [489], 5: [605],
                  6: [605], 7: [623, 590, 595], 8: [549], 9: [653, 644, 618, 632], 10: [688, 709, 638, 660, 679],
                  11: [606], 12: [539], 13: [626, 586, 597], 14: [543, 598, 564], 15: [691], 16: [619]}

LAFO_FORMEN = ['Ackerbau', 'Milchvieh', 'Sonstiger Futterbau', 'Veredlung', 'Pflanzenbau-Verbund', 'Vieh-Verbund',
               'Pflanzen- und Viehverbund']
LAFO_GROESSEN = ['Kleinbetriebe', 'Mittelbetriebe', 'Großbetriebe']

# Rows of Anlage 14 the system quotes: (Anlage 14 region, column) -> 21 values by form x 3 + size.
LAFO_A14_QUOTED = {
    ('Oberbayern', 'reingewinn'): [-476, -21, 109, -556, -96, 144, -493, -132, 79, -942, -127, 219, -610, -176, 73,
                                   -819, -251, 66, -660, -140, 66],
    ('Oberbayern', 'pachtpreis'): [220, 268, 312, 166, 205, 239, 132, 174, 266, 330, 379, 380, 194, 240, 292, 217, 265,
                                   349, 200, 238, 293],
    ('Oberbayern', 'besatzkapital'): [116, 81, 68, 248, 243, 206, 174, 154, 164, 334, 350, 305, 155, 144, 140, 191, 223,
                                      238, 166, 167, 147],
}
# Single rows of the simplified method's rate table (the lease prices), forms 0, 2 and 4.
LAFO_A14_QUOTED_VB = {
    'Stuttgart': [(216, 261, 302), (130, 171, 259), (187, 232, 282)],
    'Schwaben': [(224, 273, 320), (133, 176, 269), (196, 242, 296)],
    'Brandenburg': [(88, 97, 126), (54, 44, 51), (97, 81, 104)],
    'Thüringen': [(106, 119, 158), (56, 47, 56), (105, 88, 117)],
}

# Standard gross margins, by the record's members in the column order of the classification.
LAFO_SDB_ACKER = ['m_Weichweizen', 'm_Hartweizen', 'm_Roggen', 'm_Gerste', 'm_Hafer', 'm_Koernermais',
                  'm_SonstigeGetreide', 'm_Eiweisspflanzen', 'm_Kartoffeln', 'm_Zuckerrueben', 'm_Futterhackfruechte',
                  'm_Ackerwiesen', 'm_Gruenmais', 'm_SonstigeFutterpflanzen', 'm_Saemereien', 'm_SonstigeAckerkulturen',
                  'm_SchwarzbracheOhneBeihilfe', 'm_SchwarzbracheMitBeihilfe', 'm_Tabak', 'm_Hopfen', 'm_Raps',
                  'm_Sonnenblumen', 'm_Soja', 'm_Leinsamen', 'm_AndereOelfruechte', 'm_Flachs', 'm_Hanf',
                  'm_AndereTextilpflanzen', 'm_AndereHandelsgewaechse']
LAFO_SDB_GRUEN = ['m_Gruenland', 'm_Weideland']
LAFO_SDB_VIEH = ['m_Einhufer', 'm_Mastbullen', 'm_Aufzuchtfaersen', 'm_RinderUnter1Jahr', 'm_mRinder1_2Jahre',
                 'm_wRinder1_2Jahre', 'm_mRinderUeber2Jahre', 'm_FaersenUeber2Jahre', 'm_Milchkuehe', 'm_SonstigeKuehe',
                 'm_Mutterschafe', 'm_SonstigeSchafe', 'm_Ziegen', 'm_Ferkel', 'm_Zuchtsauen', 'm_SonstigeSchweine',
                 'm_Masthaehnchen', 'm_Legehennen', 'm_SonstigeGefluegel', 'm_Mutterkaninchen']
# The one complete region the system quotes: Bayern, Oberbayern.
LAFO_SDB_QUOTED = {
    'Oberbayern': [598, 619, 402, 516, 491, 703, 464, 326, 2327, 2416, 660, 296, 886, 422, 878, 500, 50, 190, 6448,
                   4003, 584, 488, 320, 555, 587, 628, 632, 628, 584] + [421, 99] +
                  [186, 636, 479, 287, 582, 137, 397, 137, 1270, 266, 44, 22, 39, 67, 371, 67, 133, 754, 703, 133],
}
# Codes of the published margin table (BMF, BStBl 2009 I S. 479) -> record member.
LAFO_SDB_CODES = {'J/01': 'm_Einhufer', 'Jm': 'm_Mastbullen', 'Ja': 'm_Aufzuchtfaersen', 'J/02': 'm_RinderUnter1Jahr',
                  'J/03': 'm_mRinder1_2Jahre', 'J/04': 'm_wRinder1_2Jahre', 'J/05': 'm_mRinderUeber2Jahre',
                  'J/06': 'm_FaersenUeber2Jahre', 'J/07': 'm_Milchkuehe', 'J/08': 'm_SonstigeKuehe',
                  'J/09a': 'm_Mutterschafe', 'J/09b': 'm_SonstigeSchafe', 'J/10': 'm_Ziegen', 'J/11': 'm_Ferkel',
                  'J/12': 'm_Zuchtsauen', 'J/13': 'm_SonstigeSchweine', 'J/14': 'm_Masthaehnchen',
                  'J/15': 'm_Legehennen'}
LAFO_SDB_SPALTEN = {'schleswig_holstein': 'Schleswig-Holstein', 'braunschweig': 'Braunschweig', 'hannover': 'Hannover',
                    'lueneburg': 'Lüneburg', 'weser_ems': 'Weser-Ems'}

# Forestry as the system quotes it: earnings rates by yield class, stock capital by age class 1-10.
LAFO_FORST_QUOTED = {
    'Buche': ([78, 51, 25], [[32.3, 32.3, 39.7, 61.9, 99.7, 147.6, 179.0, 167.3, 167.3, 167.3],
                             [19.3, 19.3, 22.2, 34.6, 54.8, 83.3, 104.2, 99.6, 99.6, 99.6],
                             [6.7, 6.7, 7.0, 12.2, 21.3, 33.7, 45.1, 44.6, 44.6, 44.6]]),
    'Eiche': ([90, 58, 17], [[38.3, 38.5, 45.9, 60.9, 80.2, 102.5, 129.3, 155.4, 177.7, 200.4],
                             [22.8, 22.8, 25.6, 33.8, 45.5, 58.9, 76.3, 93.8, 107.3, 120.9],
                             [5.4, 5.4, 5.5, 8.0, 12.0, 17.2, 23.0, 29.9, 37.5, 44.2]]),
    'Fichte': ([105, 75, 49], [[45.2, 61.5, 112.5, 158.6, 186.2, 186.2, 186.2, 186.2, 186.2, 186.2],
                               [30.7, 35.9, 68.3, 102.6, 123.8, 133.6, 133.6, 133.6, 133.6, 133.6],
                               [18.4, 18.9, 34.9, 59.2, 77.7, 88.4, 88.4, 88.4, 88.4, 88.4]]),
    'Kiefer': ([26, 11, 11], [[7.1, 7.7, 15.2, 23.1, 29.1, 34.4, 37.6, 37.6, 37.6, 37.6],
                              [0.0, 0.1, 2.4, 6.1, 9.0, 11.3, 12.7, 12.7, 12.7, 12.7],
                              [0.0, 0.0, 1.1, 5.2, 8.8, 11.2, 12.7, 12.7, 12.7, 12.7]]),
}
# The other forest area: earnings 11 per hectare (Anlage 15); its stock capital, for which Anlage
# 15a has no row, as the system quotes it (11 per hectare).
# Net earnings and lease price of Anlage 15; its stock capital is published nowhere (Anlage 15a
# has no row for it), so the cells stay empty and the valuation reports the figure missing.
LAFO_FORST_UEBRIGE = (11, 5.40)

# Wine growing, horticulture, special uses: key, (Anlage, row key), system's quoted rates.
LAFO_NUTZUNGEN = [
    ('wein_flasche', ('16', 'Flaschenweinerzeuger'), (-193, 970, 1522)),
    ('wein_fass', ('16', 'Fassweinerzeuger'), (-759, 589, 588)),
    ('wein_trauben', ('16', 'Traubenerzeuger'), (-1252, 859, 509)),
    ('gemuese_freiland', ('17', 'Gemüsebau|Freilandflächen'), (-1365, 657, 484)),
    ('gemuese_glas', ('17', 'Gemüsebau|Flächen unter Glas und Kunststoffen'), (6098, 2414, 2750)),
    ('blumen_freiland', ('17', 'Blumen- und Zierpflanzenbau|Freilandflächen'), (-108, 1044, 1393)),
    ('blumen_glas', ('17', 'Blumen- und Zierpflanzenbau|Flächen unter Glas und Kunststoffen'), (-6640, 5516, 6895)),
    ('obstbau', ('17', 'Obstbau|'), (-379, 325, 426)),
    ('baumschulen', ('17', 'Baumschulen|'), (894, 223, 2359)),
    ('hopfen', ('18', 'Hopfen'), (-414, 492, 348)),
    ('tabak', ('18', 'Tabak'), (-820, 492, 129)),
    ('spargel', ('18', 'Spargel'), (-1365, 657, 612)),
]

# Livestock-unit keys in the order of the record's head counts: member, Anlage 19 row (animal),
# the system's quoted key.
LAFO_VE = [
    ('m_Alpakas', 'Alpakas', 0.08), ('m_DamtiereUnter1Jahr', 'Damtiere unter 1 Jahr', 0.04),
    ('m_DamtiereUeber1Jahr', 'Damtiere 1 Jahr und älter', 0.08),
    ('m_Legehennen2', 'Legehennen (einschließlich einer normalen Aufzucht zur Ergänzung des Bestandes)', 0.02),
    ('m_Legehennen3', 'Legehennen aus zugekauften Junghennen', 0.0183),
    ('m_Zuchtenten', 'Zuchtputen, -enten, -gänse', 0.04), ('m_Zuchtkaninchen', 'Zucht- und Angorakaninchen', 0.025),
    ('m_Lamas', 'Lamas', 0.1), ('m_PferdeUnter3Jahre', 'Pferde unter 3 Jahren und Kleinpferde', 0.7),
    ('m_PferdeUeber3Jahre', 'Pferde 3 Jahre und älter', 1.1),
    ('m_Kaelber', 'Kälber und Jungvieh unter 1 Jahr (einschließlich Mastkälber, Starterkälber und Fresser)', 0.3),
    ('m_Jungvieh', 'Jungvieh 1 bis 2 Jahre alt', 0.7), ('m_Faersen', 'Färsen (älter als 2 Jahre)', 1),
    ('m_Masttiere', 'Masttiere (Mastdauer weniger als 1 Jahr)', 1),
    ('m_Kuehe', 'Kühe (einschließlich Mutter- und Ammenkühe mit den dazugehörigen Saugkälbern)', 1),
    ('m_Zuchtbullen', 'Zuchtbullen, Zugochsen', 1.2),
    ('m_SchafeUnter1Jahr', 'Schafe unter 1 Jahr einschließlich Mastlämmer', 0.05),
    ('m_SchafeUeber1Jahr', 'Schafe 1 Jahr und älter', 0.1),
    ('m_Zuchtschweine', 'Zuchtschweine (einschließlich Jungzuchtschweine über etwa 90 kg)', 0.33),
    ('m_Zuchtstrausse', 'Zuchttiere 14 Monate und älter', 0.32),
    ('m_Maststrausse', 'Jungtiere/Masttiere unter 14 Monate', 0.25), ('m_Ziegen2', 'Ziegen', 0.08),
    ('m_MasthuehnerSchwer', 'Jungmasthühner (bis zu 6 Durchgänge je Jahr – schwere Tiere)', 0.0017),
    ('m_MasthuehnerLeicht', 'Jungmasthühner (mehr als 6 Durchgänge je Jahr – leichte Tiere)', 0.0013),
    ('m_Junghennen', 'Junghennen', 0.0017), ('m_Mastenten', 'Mastenten', 0.0033),
    ('m_Mastputen', 'Mastputen aus selbst erzeugten Jungputen', 0.0067),
    ('m_Mastputen2', 'Mastputen aus zugekauften Jungputen', 0.005),
    ('m_Jungputen', 'Jungputen (bis etwa 8 Wochen)', 0.0017), ('m_Mastgaense', 'Mastgänse', 0.0067),
    ('m_Mastkaninchen', 'Mastkaninchen', 0.0025), ('m_Mastrinder', 'Masttiere (Mastdauer 1 Jahr und mehr)', 1),
    ('m_FerkelLeicht', 'Leichte Ferkel (bis etwa 12 kg)', 0.01),
    ('m_FerkelMittel', 'Ferkel (über etwa 12 bis etwa 20 kg)', 0.02),
    ('m_FerkelSchwer', 'Schwere Ferkel und leichte Läufer (über etwa 20 bis etwa 30 kg)', 0.04),
    ('m_Laeufer', 'Läufer (über etwa 30 bis etwa 45 kg)', 0.06),
    ('m_LaeuferSchwer', 'Schwere Läufer (über etwa 45 bis etwa 60 kg)', 0.08),
    ('m_Mastschweine', 'Mastschweine', 0.16), ('m_Jungschweine', 'Jungzuchtschweine bis etwa 90 kg', 0.12),
]


def write_lafo_tables(src, out):
    """Writes the lafo_* tables; returns the differences between the system's quoted figures and
    the law texts and what the data lacks (the law text wins where both give a figure)."""
    diffs = []

    def read(name):
        with open(os.path.join(src, name), encoding='utf-8') as fh:
            return list(csv.DictReader(fh))

    def write(name, header, rows):
        with open(os.path.join(out, name), 'w', newline='', encoding='utf-8') as fh:
            w = csv.writer(fh, lineterminator='\n')
            w.writerow(header)
            w.writerows(rows)

    def num(s):
        d = Decimal(s)
        return int(d) if d == d.to_integral_value() else d

    # Anlage 14
    a14 = {}
    for r in read('bewg_anlage14_landwirtschaft_2012.csv'):
        key = (r['region'], LAFO_FORMEN.index(r['betriebsform']), LAFO_GROESSEN.index(r['betriebsgroesse']))
        if key in a14:
            sys.exit('Anlage 14: row twice: %s' % (key,))
        a14[key] = (int(r['reingewinn_eur_ha']), int(r['pachtpreis_eur_ha']), int(r['besatzkapital_eur_ha']))
    a14_regionen = sorted({k[0] for k in a14})
    for reg in a14_regionen:
        if any((reg, f, g) not in a14 for f in range(7) for g in range(3)):
            sys.exit('Anlage 14: region %s incomplete' % reg)
    for (reg, spalte), werte in LAFO_A14_QUOTED.items():
        col = ['reingewinn', 'pachtpreis', 'besatzkapital'].index(spalte)
        for i, v in enumerate(werte):
            law = a14[(reg, i // 3, i % 3)][col]
            if law != v:
                diffs.append('Anlage 14 %s %s position %d: system %d, law %d' % (reg, spalte, i, v, law))
    for reg, formen in LAFO_A14_QUOTED_VB.items():
        for n, form in enumerate((0, 2, 4)):
            for g in range(3):
                law = a14[(reg, form, g)][1]
                if law != formen[n][g]:
                    diffs.append('Anlage 14 %s lease price form %d size %d: system %d, law %d' % (reg, form, g, formen[n][g], law))
    diffs.append('Land numbers: the system quotes the rates of Land 5 with the figures of Brandenburg and lets 3, 4 '
                 'and 6 share a row; by the alphabetical numbering Brandenburg is 4 and Bremen 5: Brandenburg (4) '
                 'reads its own row of Anlage 14, Berlin, Bremen and Hamburg (3, 5, 6) the row "Stadtstaaten"')

    # Regions
    regionen = []
    for land in range(1, 17):
        namen = LAFO_REGIONEN.get(land, [LAFO_LAENDER[land - 1]])
        if len(namen) != len(LAFO_SDB_JE_HA[land]):
            sys.exit('regions of Land %d: %d names, %d margins' % (land, len(namen), len(LAFO_SDB_JE_HA[land])))
        for i, name in enumerate(namen):
            zeile = 'Stadtstaaten' if land in LAFO_STADTSTAATEN else name
            if zeile not in a14_regionen:
                sys.exit('Anlage 14 has no row for %s' % zeile)
            regionen.append((land, i, LAFO_LAENDER[land - 1], name, zeile, LAFO_SDB_JE_HA[land][i]))
    used = {r[4] for r in regionen}
    if used != set(a14_regionen):
        sys.exit('Anlage 14 rows not reached by any Land: %s' % sorted(set(a14_regionen) - used))
    write('lafo_regionen.csv', ['land', 'region', 'land_name', 'region_name', 'anlage14_zeile', 'sdb_je_ha'], regionen)
    write('lafo_anlage14.csv', ['zeile', 'betriebsform', 'betriebsgroesse', 'reingewinn', 'pachtpreis', 'besatzkapital'],
          [(reg, f, g, *a14[(reg, f, g)]) for reg in a14_regionen for f in range(7) for g in range(3)])

    # Standard gross margins: the rows known to us
    sdb = {}
    for reg, werte in LAFO_SDB_QUOTED.items():
        for m, v in zip(LAFO_SDB_ACKER + LAFO_SDB_GRUEN + LAFO_SDB_VIEH, werte):
            sdb[(reg, m)] = (v, 'system')
    for r in read('bmf_standarddeckungsbeitraege_2009_partial.csv'):
        for spalte, reg in LAFO_SDB_SPALTEN.items():
            if r[spalte] == '':
                continue
            key = (reg, LAFO_SDB_CODES[r['code']])
            v = int(r[spalte])
            if key in sdb and sdb[key][0] != v:
                diffs.append('margin %s %s: system %d, BMF %d' % (key[0], key[1], sdb[key][0], v))
            sdb[key] = (v, 'bmf')
    alle = LAFO_SDB_ACKER + LAFO_SDB_GRUEN + LAFO_SDB_VIEH
    for reg in sorted({k[0] for k in sdb}):
        fehlt = [m for m in alle if (reg, m) not in sdb]
        if fehlt:
            diffs.append('margins of %s: %d of %d known, no farm classification there' % (reg, len(alle) - len(fehlt), len(alle)))
    ohne = [r[3] for r in regionen if not any(k[0] == r[3] for k in sdb)]
    diffs.append('margins unknown for %d of %d regions: %s' % (len(ohne), len(regionen), ', '.join(ohne)))
    write('lafo_deckungsbeitraege.csv', ['region', 'merkmal', 'wert', 'herkunft'],
          [(reg, m, v, h) for (reg, m), (v, h) in sorted(sdb.items(), key=lambda kv: (kv[0][0], alle.index(kv[0][1])))])

    # Forestry: Anlagen 15 and 15a
    a15 = {}
    for r in read('bewg_anlage15_forstwirtschaft_2012.csv'):
        a15[(r['baumartengruppe'], r['ertragsklasse'])] = (num(r['reingewinn_eur_ha']), Decimal(r['pachtpreis_eur_ha']))
    klassen15 = ['I. Ertragsklasse und besser', 'II. Ertragsklasse', 'III. Ertragsklasse und schlechter']
    klassen15a = ['I. EKL. und besser', 'II. EKL.', 'III. EKL. und schlechter']
    altersklassen = ['I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII', 'IX', 'X']
    a15a = {}
    for r in read('bewg_anlage15a_forst_besatzkapital_2012.csv'):
        a15a[(r['baumartengruppe'], klassen15a.index(r['ertragsklasse']), altersklassen.index(r['altersklasse']))] = \
            Decimal(r['besatzkapital_eur_ha'])
    forst = []
    for gruppe, (rg, bk) in LAFO_FORST_QUOTED.items():
        for k in range(3):
            law_rg, pacht = a15[(gruppe, klassen15[k])]
            if law_rg != rg[k]:
                diffs.append('Anlage 15 %s class %d: system %s, law %s' % (gruppe, k, rg[k], law_rg))
            law_bk = [a15a[(gruppe, k, a)] for a in range(10)]
            for a in range(10):
                if law_bk[a] != Decimal(str(bk[k][a])):
                    diffs.append('Anlage 15a %s class %d age %d: system %s, law %s' % (gruppe, k, a + 1, bk[k][a], law_bk[a]))
            forst.append((gruppe, k, law_rg, pacht, *law_bk))
    uebrig = a15[('übrige Fläche der forstwirtschaftlichen Nutzung', '')]
    if (uebrig[0], uebrig[1]) != (LAFO_FORST_UEBRIGE[0], Decimal(str(LAFO_FORST_UEBRIGE[1]))):
        diffs.append('Anlage 15 other forest area: system %s, law %s' % (LAFO_FORST_UEBRIGE[:2], uebrig))
    diffs.append('Anlage 15a has no row for the other forest area: its stock capital is not published (empty cells)')
    forst.append(('uebrige', 0, uebrig[0], uebrig[1], *([''] * 10)))
    write('lafo_forst.csv', ['gruppe', 'ertragsklasse', 'reingewinn', 'pachtpreis'] + ['besatzkapital%d' % a for a in range(1, 11)],
          forst)

    # Wine growing, horticulture, special uses: Anlagen 16-18
    law_n = {}
    for r in read('bewg_anlage16_weinbau_2012.csv'):
        law_n[('16', r['verwertungsform'])] = r
    for r in read('bewg_anlage17_gartenbau_2012.csv'):
        law_n[('17', r['nutzungsteil'] + '|' + r['nutzungsart'])] = r
    for r in read('bewg_anlage18_sondernutzungen_2012.csv'):
        law_n[('18', r['nutzung'])] = r
    nutzungen = []
    for key, quelle, quoted in LAFO_NUTZUNGEN:
        r = law_n[quelle]
        law = (int(r['reingewinn_eur_ha']), int(r['pachtpreis_eur_ha']), int(r['besatzkapital_eur_ha']))
        if law != quoted:
            diffs.append('Anlage %s %s: system %s, law %s' % (quelle[0], quelle[1], quoted, law))
        nutzungen.append((key, 'Anlage ' + quelle[0], *law))
    write('lafo_nutzungen.csv', ['nutzung', 'anlage', 'reingewinn', 'pachtpreis', 'besatzkapital'], nutzungen)

    # Livestock units: Anlage 19
    a19 = {r['tierart']: Decimal(r['ve_je_tier']) for r in read('bewg_anlage19_vieheinheiten_2012.csv')}
    ve = []
    for n, (member, tier, quoted) in enumerate(LAFO_VE):
        law = a19.pop(tier)
        if law != Decimal(str(quoted)):
            diffs.append('Anlage 19 %s: system %s, law %s' % (tier, quoted, law))
        ve.append((n, member, law))
    for tier, v in a19.items():
        diffs.append('Anlage 19 row without a head count in the record: %s (%s)' % (tier, v))
    write('lafo_vieheinheiten.csv', ['nr', 'kopfzahl', 'schluessel'], ve)
    return diffs


# --- Plot valuation (BewG §§ 139, 148, 182-196 with Anlagen 21, 23, 25, 26) ------------------

# § 148 Abs. 3 BewG (2007 law): the holder's percent of the building value by the remaining term
# of a heritable building right without compensation; each row applies from its number of years.
P148_GEBAEUDEANTEIL = [(40, 100), (35, 90), (30, 85), (25, 80), (20, 70), (15, 60), (10, 50), (8, 40),
                       (7, 35), (6, 30), (5, 25), (4, 20), (3, 15), (2, 10), (1, 5), (0, 0)]


def _read_csv(name):
    with open(os.path.join(SRC, name), encoding='utf-8') as fh:
        return list(csv.DictReader(fh))


def _copy_same(stem, out_name):
    """Copies a table that the 2012 and 2018 law texts print alike; refuses when they differ."""
    with open(os.path.join(SRC, stem + '_2012.csv'), encoding='utf-8') as a, \
            open(os.path.join(SRC, stem + '_2018.csv'), encoding='utf-8') as b:
        text = a.read()
        if text != b.read():
            sys.exit('%s: 2012 and 2018 differ' % stem)
    with open(os.path.join(OUT, out_name), 'w', encoding='utf-8') as dst:
        dst.write(text)
    return text


def _check_p148(law_text_path):
    """Every percent of P148_GEBAEUDEANTEIL appears in § 148 Abs. 3 of the law text, in order."""
    import re
    with open(law_text_path, encoding='utf-8') as fh:
        text = fh.read()
    start = text.index('###### § 148 Erbbaurecht')
    part = text[start:text.index('(4)', start)]
    printed = [int(x) for x in re.findall(r'(\d+) Prozent', part)]
    if printed != [p for _, p in P148_GEBAEUDEANTEIL[1:]]:
        sys.exit('§ 148 Abs. 3 BewG: %s in the law text' % printed)


def gen_grundbesitz():
    # Anlage 21 and 26: the plot valuation computes multiplier and discount factor by formula;
    # the tables are kept so that a test holds the formula against every printed cell.
    for stem, out_name, places, f in (
            ('bewg_anlage21_vervielfaeltiger', 'bewg_anlage21_vervielfaeltiger.csv', '0.01',
             lambda q, n: (q ** n - 1) / (q ** n * (q - 1))),
            ('bewg_anlage26_abzinsungsfaktoren', 'bewg_anlage26_abzinsungsfaktoren.csv', '0.0001',
             lambda q, n: 1 / q ** n)):
        _copy_same(stem, out_name)
        for r in _read_csv(stem + '_2012.csv'):
            n = int(r['jahre'])
            for col, cell in r.items():
                if not col.startswith('zins_'):
                    continue
                q = 1 + float(col[5:-4]) / 100
                calc = Decimal(repr(f(q, n))).quantize(Decimal(places), ROUND_HALF_UP)
                if calc != Decimal(cell):
                    sys.exit('%s: %s years at %s: %s printed, %s computed' % (stem, n, col, cell, calc))
    # Anlage 23 as of the ErbStRG serves valuation dates 2009 to 2022 (from 2023 the amounts of
    # bewg_anlage23_indexiert.csv): the rows carry those days, as the rates of §§ 188 and 193 do.
    text = _copy_same('bewg_anlage23_bewirtschaftungskosten', 'bewg_anlage23_bewirtschaftungskosten.csv')
    zeilen = text.rstrip('\n').split('\n')
    with open(os.path.join(OUT, 'bewg_anlage23_bewirtschaftungskosten.csv'), 'w', encoding='utf-8') as dst:
        dst.write(zeilen[0] + ',gilt_ab,gilt_bis\n')
        dst.writelines(z + ',2009-01-01,2022-12-31\n' for z in zeilen[1:])
    # Anlage 25 part 1 as an 8 x 10 grid: row by preliminary asset value, column by land value
    # per square metre; the 2012 text is the 2009 law, the 2018 text the rules from 2016.
    rows = ['50000', '100000', '150000', '200000', '300000', '400000', '500000', '>500000']
    cols = ['15', '30', '50', '100', '150', '200', '300', '400', '500', '>500']
    with open(os.path.join(OUT, 'bewg_anlage25_wertzahlen.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['fassung', 'sachwert_bis', 'bodenrichtwert_bis', 'zeile', 'spalte', 'wertzahl'])
        for fassung, suffix in (('2009', '2012'), ('2016', '2018')):
            grid = {}
            for r in _read_csv('bewg_anlage25_wertzahlen_efh_zfh_wohnungseigentum_%s.csv' % suffix):
                row = r['vorl_sachwert_bis_eur'] or '>' + r['vorl_sachwert_ueber_eur']
                col = r['bodenrichtwert_bis_eur_m2'] or '>' + r['bodenrichtwert_ueber_eur_m2']
                grid[(rows.index(row), cols.index(col))] = r['wertzahl']
            if len(grid) != 80:
                sys.exit('Anlage 25 (%s): %d cells' % (suffix, len(grid)))
            for i in range(8):
                for j in range(10):
                    w.writerow([fassung, rows[i], cols[j], i, j, grid[(i, j)]])
    # Anlage 25 part 2 (§ 191 BewG, the kinds part 1 does not cover): the value ratio by the
    # preliminary asset value alone, each bound belonging to the lower band.
    with open(os.path.join(OUT, 'bewg_anlage25_teil2_wertzahlen.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['fassung', 'sachwert_bis', 'wertzahl'])
        for fassung, suffix in (('2009', '2012'), ('2016', '2018')):
            bands = _read_csv('bewg_anlage25_wertzahlen_teileigentum_geschaeft_sonstige_%s.csv' % suffix)
            bounds = [r['vorl_sachwert_bis_eur'] or '>' + r['vorl_sachwert_ueber_eur'] for r in bands]
            numbers = [int(b) for b in bounds[:-1]]
            if numbers != sorted(numbers) or bounds[-1] != '>' + bounds[-2]:
                sys.exit('Anlage 25 part 2 (%s): bands not ascending' % suffix)
            for bound, r in zip(bounds, bands):
                w.writerow([fassung, bound, r['wertzahl']])
    _check_p148(os.path.join(os.path.dirname(SRC.rstrip('/')), 'bewg-stand-2012-07-02.md'))
    with open(os.path.join(OUT, 'bewg_p148_gebaeudeanteil.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['ab_jahre', 'prozent'])
        w.writerows(P148_GEBAEUDEANTEIL)


# ---------------------------------------------------------------------------------------------
# Simplified capitalised-earnings method (§§ 199-203 BewG): the base rate of each valuation year
# as the BMF published it (§ 203 Abs. 2 BewG 2009: the Bundesbank's rate of the first trading day
# of the year, for every valuation date of that year), the 4.5 % surcharge of § 203 Abs. 1 BewG
# 2009 and the fixed factor 13.75 of § 203 Abs. 1 BewG 2016 (valuation dates after 31.12.2015,
# § 205 Abs. 11 BewG). No rate is known here for any other year.
BASISZINS = [
    (2009, '3.61', 'BMF-Schreiben vom 07.01.2009'),
    (2010, '3.98', 'BMF-Schreiben vom 05.01.2010'),
    (2011, '3.43', 'BMF-Schreiben vom 05.01.2011'),
    (2012, '2.44', 'BMF-Schreiben vom 02.01.2012'),
    (2013, '2.04', 'BMF-Schreiben vom 02.01.2013'),
    (2014, '2.59', 'BMF-Schreiben vom 02.01.2014'),
    (2015, '0.99', 'BMF-Schreiben vom 02.01.2015'),
    (2016, '1.10', 'BMF-Schreiben vom 04.01.2016'),
]
KAPITALISIERUNG = [
    ('zuschlag', '4.5', '2009-01-01', '§ 203 Abs. 1 BewG i.d.F. ErbStRG (BGBl. I 2008 S. 3018)',
     'bewg-stand-2012-07-02.md', 'einem Zuschlag von 4,5'),
    ('faktor_2016', '13.75', '2016-01-01', '§ 203 Abs. 1 BewG i.d.F. G v. 4.11.2016 (BGBl. I S. 2464), § 205 Abs. 11 BewG',
     'bewg-stand-2018-11.md', 'beträgt 13,75'),
]


def gen_ertragswert():
    law_dir = os.path.dirname(SRC.rstrip('/'))
    for _, _, _, _, text_file, printed in KAPITALISIERUNG:
        with open(os.path.join(law_dir, text_file), encoding='utf-8') as fh:
            text = ' '.join(fh.read().split())
        start = text.index('§ 203 Kapitalisierungsfaktor')
        if printed not in text[start:start + 600]:
            sys.exit('§ 203 BewG: "%s" not found in %s' % (printed, text_file))
    years = [y for y, _, _ in BASISZINS]
    if years != sorted(set(years)):
        sys.exit('base rates: years not ascending')
    with open(os.path.join(OUT, 'bewg_p203_basiszins.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['jahr', 'basiszins', 'quelle'])
        w.writerows(BASISZINS)
    with open(os.path.join(OUT, 'bewg_p203_kapitalisierung.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['groesse', 'wert', 'gilt_ab', 'quelle'])
        w.writerows(r[:4] for r in KAPITALISIERUNG)


# § 13 Abs. 2 BewG: perpetual benefits and benefits of indefinite duration (the latter subject to
# § 14) are capitalised with a fixed multiple of the yearly value. Art. 2 ErbStRG raised 18 and 9
# to 18.6 and 9.3 for valuation dates from 2009-01-01, when the act came into force; a declaration that
# applies the 2009 law to an acquisition of 2007 or 2008 (Art. 3 ErbStRG) takes the new figures
# too, which the lookup decides. The old text is not among the law texts here: its figures are
# given with their source; the new ones are checked against the 2012 text.
P13_ABS2 = [
    ('immerwaehrend', '18', '', '§ 13 Abs. 2 BewG i.d.F. der Bekanntmachung vom 01.02.1991 (BGBl. I S. 230), bis 31.12.2008', None),
    ('unbestimmt', '9', '', '§ 13 Abs. 2 BewG i.d.F. der Bekanntmachung vom 01.02.1991 (BGBl. I S. 230), bis 31.12.2008', None),
    ('immerwaehrend', '18.6', '2009-01-01', '§ 13 Abs. 2 BewG i.d.F. Art. 2 ErbStRG vom 24.12.2008 (BGBl. I S. 3018)', '18,6fachen'),
    ('unbestimmt', '9.3', '2009-01-01', '§ 13 Abs. 2 BewG i.d.F. Art. 2 ErbStRG vom 24.12.2008 (BGBl. I S. 3018)', '9,3fachen'),
]


def gen_p13_abs2():
    law_dir = os.path.dirname(SRC.rstrip('/'))
    with open(os.path.join(law_dir, 'bewg-stand-2012-07-02.md'), encoding='utf-8') as fh:
        text = ' '.join(fh.read().split())
    start = text.index('§ 13 Kapitalwert von wiederkehrenden Nutzungen und Leistungen')
    paragraph = text[start:start + 900]
    for _, _, _, _, printed in P13_ABS2:
        if printed and printed not in paragraph:
            sys.exit('§ 13 Abs. 2 BewG: "%s" not found in the 2012 text' % printed)
    with open(os.path.join(OUT, 'bewg_p13_abs2.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['art', 'wert', 'gilt_ab', 'quelle'])
        w.writerows(r[:4] for r in P13_ABS2)


# --- Fee regulation for tax advisers (StBVV): Tabelle A and the frames of § 24 Abs. 1 Nr. 12, 13 --
# § 41 StBVV: the fee follows the law in force when the order was given. Two states of Tabelle A
# are held: the Verordnung of 25.6.2020 (in force 1.7.2020 to 30.6.2025, read from a published
# print) and the Fünfte Änderungsverordnung (BGBl. 2025 I Nr. 105, in force from 1.7.2025, in the
# consolidated text read on 2026-12-15). Earlier orders are not held. The frames of § 24 are held
# only as the 2025 text prints them; the 2020 wording of § 24 is not held.
# (first day, table file, name on a client's paper, day the text was last read or '' when a later
# state is held, check values Gegenstandswert -> volle Gebühr worked from the rule lines)
STBVV_FASSUNGEN = [
    ('2020-07-01', 'stbvv_tabelle_a_2020.csv', 'StBVV, Tabelle A in der Fassung ab 1.7.2020', '',
     'Verordnung v. 25.6.2020 (BGBl. I S. 1495), in Kraft 1.7.2020 bis 30.6.2025',
     {300: 29, 301: 53, 600000: 3211, 600001: 3352, 5000000: 15619, 5000001: 15725, 25000000: 58019, 25000001: 58102}),
    ('2025-07-01', 'stbvv_tabelle_a_2025.csv', 'StBVV, Tabelle A in der Fassung ab 1.7.2025', '2026-12-15',
     'Fünfte Verordnung zur Änderung der StBVV (BGBl. 2025 I Nr. 105), in Kraft ab 1.7.2025; Text Stand Art. 5 V v. 19.12.2025 '
     'I Nr. 372, gelesen am 15.12.2026',
     {300: 31, 301: 56, 600000: 3404, 600001: 3553, 650001: 3702, 1000000: 4596, 5000000: 16516, 5000001: 16628,
      25000000: 61316, 25000001: 61404, 30000000: 70116}),
]
# The Mehrbetrag lines of Tabelle A: above, up to (empty: no limit), step, fee per started step.
STBVV_MEHRBETRAG = [(600000, 5000000, 50000), (5000000, 25000000, 50000), (25000000, None, 50000)]
STBVV_P24_AB = '2025-07-01'


def _stbvv_gebuehr(wert, zeilen, mehr):
    for bis, gebuehr, _ in zeilen:
        if wert <= bis:
            return gebuehr
    gebuehr = zeilen[-1][1]
    for ueber, bis, schritt, je, _ in mehr:
        if wert <= ueber:
            break
        teil = (min(wert, bis) if bis else wert) - ueber
        gebuehr += je * -(-teil // schritt)
    return gebuehr


def _stbvv_tabelle(datei, proben):
    zeilen, mehr = [], []
    for r in _read_csv(datei):
        bis = r['gegenstandswert_bis_eur']
        if bis.isdigit():
            if mehr or (zeilen and (int(bis) <= zeilen[-1][0] or int(r['volle_gebuehr_eur']) <= zeilen[-1][1])):
                sys.exit('StBVV Tabelle A %s: rows not rising at %s' % (datei, bis))
            zeilen.append((int(bis), int(r['volle_gebuehr_eur']), r['source']))
        else:
            ueber, grenze, schritt = STBVV_MEHRBETRAG[len(mehr)]
            if 'je angefangene %s Euro' % format(schritt, ',').replace(',', ' ') not in bis:
                sys.exit('StBVV Tabelle A %s: "%s" is not the step rule expected' % (datei, bis))
            mehr.append((ueber, grenze, schritt, int(r['volle_gebuehr_eur']), r['source']))
    if len(zeilen) != 49 or zeilen[-1][0] != 600000 or len(mehr) != 3:
        sys.exit('StBVV Tabelle A %s: 49 rows up to 600 000 Euro and three Mehrbetrag lines expected' % datei)
    for wert, gebuehr in proben.items():
        if _stbvv_gebuehr(wert, zeilen, mehr) != gebuehr:
            sys.exit('StBVV Tabelle A %s: %d gives %d, the check value %d' % (datei, wert, _stbvv_gebuehr(wert, zeilen, mehr), gebuehr))
    return zeilen, mehr


def gen_stbvv():
    tabellen = [(ab, _stbvv_tabelle(datei, proben)) for ab, datei, _, _, _, proben in STBVV_FASSUNGEN]
    with open(os.path.join(OUT, 'stbvv_fassungen.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['gilt_ab', 'bezeichnung', 'gelesen_am', 'quelle'])
        w.writerows((ab, name, gelesen, quelle) for ab, _, name, gelesen, quelle, _ in STBVV_FASSUNGEN)
    with open(os.path.join(OUT, 'stbvv_tabelle_a.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['gilt_ab', 'gegenstandswert_bis', 'volle_gebuehr', 'quelle'])
        for ab, (zeilen, _) in tabellen:
            w.writerows((ab, bis, gebuehr, quelle) for bis, gebuehr, quelle in zeilen)
    with open(os.path.join(OUT, 'stbvv_tabelle_a_mehrbetrag.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['gilt_ab', 'ueber', 'bis', 'je_angefangene', 'gebuehr', 'quelle'])
        for ab, (_, mehr) in tabellen:
            w.writerows((ab, ueber, grenze or '', schritt, je, quelle) for ueber, grenze, schritt, je, quelle in mehr)
    p24 = _read_csv('stbvv_p24_erbschaft_schenkung_2025.csv')
    with open(os.path.join(OUT, 'stbvv_p24.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['gilt_ab', 'nummer', 'taetigkeit', 'zehntel_von', 'zehntel_bis', 'mindestwert', 'gegenstandswert', 'quelle'])
        for r in p24:
            nummer = r['vorschrift'].rsplit(' ', 1)[-1]
            if r['tabelle'] != 'A (Anlage 1)' or nummer not in ('12', '13'):
                sys.exit('StBVV § 24: unexpected row %s' % r['vorschrift'])
            w.writerow((STBVV_P24_AB, nummer, r['taetigkeit'], r['zehntel_von'], r['zehntel_bis'], r['mindestgegenstandswert_eur'],
                        r['gegenstandswert'], r['source']))


# ---------------------------------------------------------------------------------------------
# Built plots from 2023 (§ 265 Abs. 14 and 16 BewG): the total useful lives of Anlage 22 as of
# 2023 by the types of the 2016 list, the value ratios of the new Anlage 25 (grid points, read
# by linear interpolation), the fallback rates of § 188 Abs. 2 and § 193 Abs. 4, the indexed
# amounts of Anlage 23 per valuation year with whether each year's consumer price index is a
# published figure, and the building price index of § 190 Abs. 4 for the years after 2025.
# A row the tables call "derived" or "not found" is kept with gehalten 0: the valuation names
# it as missing and its result is provisional.

# § 188 Abs. 2 Satz 2 and § 193 Abs. 4 Satz 3 BewG: key -> the row of the statutory table.
ZINS2023 = [
    ('p188', 'mietwohn', 'bewg_p188_liegenschaftszinssaetze_2023.csv', 0),
    ('p188', 'gemischt_bis50', 'bewg_p188_liegenschaftszinssaetze_2023.csv', 1),
    ('p188', 'gemischt_ueber50', 'bewg_p188_liegenschaftszinssaetze_2023.csv', 2),
    ('p188', 'geschaeft', 'bewg_p188_liegenschaftszinssaetze_2023.csv', 3),
    ('p193', 'efh', 'bewg_p193_zinssaetze_erbbaurecht_2023.csv', 0),
    ('p193', 'mietwohn', 'bewg_p193_zinssaetze_erbbaurecht_2023.csv', 1),
    ('p193', 'gemischt_bis50', 'bewg_p193_zinssaetze_erbbaurecht_2023.csv', 2),
    ('p193', 'sonstige', 'bewg_p193_zinssaetze_erbbaurecht_2023.csv', 2),
    ('p193', 'gemischt_ueber50', 'bewg_p193_zinssaetze_erbbaurecht_2023.csv', 3),
    ('p193', 'geschaeft', 'bewg_p193_zinssaetze_erbbaurecht_2023.csv', 4),
]
ZINS_SPALTEN = ['gilt_ab', 'gilt_bis', 'vorschrift', 'art', 'zinssatz', 'quelle']
ZINS_QUELLE = {'p188': '§ 188 Abs. 2 Satz 2', 'p193': '§ 193 Abs. 4 Satz 2'}
ZINS_QUELLE_2023 = {'p188': '§ 188 Abs. 2 Satz 2 BewG', 'p193': '§ 193 Abs. 4 Satz 3 BewG'}
# The same rates for valuation dates from 2009 to 2022 (ErbStRG, up to the JStG 2022): key, rate,
# number in the law's list and the words the 2012 and the 2018 text print alike.
ZINS2009 = [
    ('p188', 'mietwohn', '5.0', 1, '5 Prozent für Mietwohngrundstücke'),
    ('p188', 'gemischt_bis50', '5.5', 2, '5,5 Prozent für gemischt genutzte Grundstücke mit einem gewerblichen Anteil von bis zu 50'),
    ('p188', 'gemischt_ueber50', '6.0', 3, '6 Prozent für gemischt genutzte Grundstücke mit einem gewerblichen Anteil von mehr als 50'),
    ('p188', 'geschaeft', '6.5', 4, '6,5 Prozent für Geschäftsgrundstücke.'),
    ('p193', 'efh', '3.0', 1, '3 Prozent für Ein- und Zweifamilienhäuser und Wohnungseigentum'),
    ('p193', 'mietwohn', '5.0', 2, '5 Prozent für Mietwohngrundstücke und Wohnungseigentum, das nicht'),
    ('p193', 'gemischt_bis50', '5.5', 3, '5,5 Prozent für gemischt genutzte Grundstücke mit einem gewerblichen Anteil von bis zu 50'),
    ('p193', 'sonstige', '5.5', 3, 'sowie sonstige bebaute Grundstücke,'),
    ('p193', 'gemischt_ueber50', '6.0', 4, '6 Prozent für gemischt genutzte Grundstücke mit einem gewerblichen Anteil von mehr als 50'),
    ('p193', 'geschaeft', '6.5', 5, '6,5 Prozent für Geschäftsgrundstücke und Teileigentum.'),
]
ZINS_PARAGRAF = {'p188': ('§ 188 Liegenschaftszinssatz', '§ 189 '), 'p193': ('§ 193 Bewertung des Erbbaurechts', '(5) Der Gebäudewertanteil')}


def gen_zinssaetze_2009():
    law_dir = os.path.dirname(SRC.rstrip('/'))
    for stand in ('bewg-stand-2012-07-02.md', 'bewg-stand-2018-11.md'):
        with open(os.path.join(law_dir, stand), encoding='utf-8') as fh:
            text = ' '.join(fh.read().split())
        for vorschrift, art, _, _, printed in ZINS2009:
            kopf, ende = ZINS_PARAGRAF[vorschrift]
            start = text.index(kopf)
            if printed not in text[start:text.index(ende, start)]:
                sys.exit('%s %s: "%s" not found in %s' % (vorschrift, art, printed, stand))
    with open(os.path.join(OUT, 'bewg_zinssaetze_2009.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(ZINS_SPALTEN)
        w.writerows(('2009-01-01', '2022-12-31', v, art, satz, '%s Nr. %d BewG (ErbStRG)' % (ZINS_QUELLE[v], nr))
                    for v, art, satz, nr, _ in ZINS2009)


# Anlage 23 (2023): base amounts of I.1 and I.2, checked against the statutory table.
ANLAGE23_BASIS = {('Verwaltungskosten (Basiswert)', 'je Wohnung und Jahr'): 230,
                  ('Verwaltungskosten (Basiswert)', 'je Garage oder ähnlichen Einstellplatz und Jahr'): 30,
                  ('Instandhaltungskosten (Basiswert)', 'je m2 Wohnfläche und Jahr'): 9,
                  ('Instandhaltungskosten (Basiswert)', 'je Garage oder ähnlichen Einstellplatz und Jahr'): 68}


def _held(certainty):
    c = certainty.strip().lower()
    return '0' if c.startswith('derived') or c.startswith('not found') else '1'


def gen_bebaut_2023():
    def write(name, header, rows):
        with open(os.path.join(OUT, name), 'w', newline='', encoding='utf-8') as fh:
            w = csv.writer(fh, lineterminator='\n')
            w.writerow(header)
            w.writerows(rows)

    a22 = _read_csv('bewg_anlage22_gesamtnutzungsdauer_2023.csv')
    if len(a22) != 21 or a22[0]['gesamtnutzungsdauer_jahre'] != '80':
        sys.exit('Anlage 22 (2023): unexpected rows')
    write('bewg_anlage22_2023.csv', ['art', 'jahre'],
          [(art, int(a22[zeile]['gesamtnutzungsdauer_jahre'])) for art, (zeile, _) in enumerate(GND2016)])

    rows = []
    for teil, stem in ((1, 'efh_zfh_wohnungseigentum'), (2, 'teileigentum_geschaeft_sonstige')):
        cells = _read_csv('bewg_anlage25_wertzahlen_%s_2023.csv' % stem)
        sachwerte = sorted({int(r['vorl_sachwert_eur']) for r in cells})
        boden = sorted({int(r['bodenrichtwert_eur_m2']) for r in cells})
        if len(cells) != len(sachwerte) * len(boden):
            sys.exit('Anlage 25 (2023) part %d: grid incomplete' % teil)
        for r in cells:
            rows.append((teil, r['vorl_sachwert_eur'], r['bodenrichtwert_eur_m2'], r['wertzahl']))
    write('bewg_anlage25_2023.csv', ['teil', 'sachwert', 'bodenrichtwert', 'wertzahl'], rows)

    rows = []
    for vorschrift, art, name, zeile in ZINS2023:
        r = _read_csv(name)[zeile]
        rows.append(('2023-01-01', '', vorschrift, art, r['zinssatz_pct'], ZINS_QUELLE_2023[vorschrift] + ' (JStG 2022)'))
    write('bewg_zinssaetze_2023.csv', ZINS_SPALTEN, rows)

    for r in _read_csv('bewg_anlage23_bewirtschaftungskosten_2023.csv'):
        key = (r['kostenart'], r['bezug'])
        if key in ANLAGE23_BASIS and Decimal(r['wert']) != ANLAGE23_BASIS[key]:
            sys.exit('Anlage 23 (2023): %s %s' % key)
    rows = []
    for r in _read_csv('bmf_vpi_p187_bewirtschaftungskosten_2023_2026.csv'):
        faktor = Decimal(r['vpi_oktober_vorjahr']) / Decimal(r['vpi_oktober_2001'])
        amounts = [(230, '1', 'verwaltung_eur_je_wohnung'), (30, '1', 'verwaltung_eur_je_garage'),
                   (9, '0.1', 'instandhaltung_eur_je_m2'), (68, '1', 'instandhaltung_eur_je_garage')]
        for basis, places, col in amounts:
            calc = (basis * faktor).quantize(Decimal(places), ROUND_HALF_UP)
            if calc != Decimal(r[col]):
                sys.exit('Anlage 23 indexed %s %s: %s in the table, %s computed' % (r['bewertungsstichtage_im_jahr'], col, r[col], calc))
        rows.append((r['bewertungsstichtage_im_jahr'], r['vpi_oktober_vorjahr'], r['verwaltung_eur_je_wohnung'],
                     r['verwaltung_eur_je_garage'], r['instandhaltung_eur_je_m2'], r['instandhaltung_eur_je_garage'],
                     _held(r['certainty'])))
    write('bewg_anlage23_indexiert.csv', ['jahr', 'vpi_oktober_vorjahr', 'verwaltung_wohnung', 'verwaltung_garage',
                                          'instandhaltung_qm', 'instandhaltung_garage', 'gehalten'], rows)


if __name__ == '__main__':
    main()
    for d in write_building_tables(SRC, OUT):
        print('building tables: ' + d)
    gen_grundbesitz()
    gen_ertragswert()
    gen_p13_abs2()
    gen_zinssaetze_2009()
    gen_stbvv()
    gen_bebaut_2023()
    for d in write_lafo_tables(SRC, OUT):
        print('farm tables: ' + d)
