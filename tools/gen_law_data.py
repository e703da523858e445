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


# Periods of the § 14 Abs. 1 BewG tables: id, first valuation date, life table, publication.
PERIODS = [
    ('anlage9_alt', '', 'Anlage 9 BewG in der Fassung vor 2009', 'BewG Anlage 9 a.F.'),
    ('2008', '2008-01-01', '', 'Tabelle für Bewertungsstichtage 2008'),
    ('2009', '2009-01-01', 'Sterbetafel 2005/2007', 'BMF 20.01.2009'),
    ('2010', '2010-01-01', 'Sterbetafel 2006/2008', 'BMF 2009'),
    ('2011', '2011-01-01', 'Sterbetafel 2007/2009', 'BMF 2010'),
    ('2012', '2012-01-01', 'Sterbetafel 2008/2010', 'BMF 26.09.2011'),
    ('2013', '2013-01-01', 'Sterbetafel 2009/2011', 'BMF 26.10.2012, BStBl 2012 I S. 950 (auch 2014, 2015)'),
    ('2016', '2016-01-01', 'Sterbetafel 2010/2012', 'BMF 02.12.2015'),
    ('2017', '2017-01-01', 'Sterbetafel 2013/2015', 'BMF 04.11.2016, BStBl 2016 I S. 1166 (auch 2018)'),
    ('2019', '2019-01-01', 'Sterbetafel 2015/2017', 'BMF 22.11.2018'),
    ('2020', '2020-01-01', 'Sterbetafel 2016/2018', 'BMF 02.12.2019'),
    ('2021', '2021-01-01', 'Sterbetafel 2017/2019', 'BMF 28.10.2020'),
    ('2022', '2022-01-01', 'Sterbetafel 2018/2020', 'BMF 04.10.2021, BStBl 2021 I S. 1821'),
    ('2023', '2023-01-01', 'Sterbetafel 2019/2021', 'BMF 2022'),
    ('2024', '2024-01-01', 'Sterbetafel 2020/2022', 'BMF 01.12.2023'),
    ('2025', '2025-01-01', 'Sterbetafel 2021/2023', 'BMF 09.12.2024'),
    ('2026', '2026-01-01', 'Sterbetafel 2022/2024', 'BMF 21.10.2025'),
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
    '2008': ((18.373, 12.475, 1.879), (18.451, 13.647, 1.942)),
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
            sys.exit('conflict %s age %d col %d: %s vs %s' % (period, age, idx, old, value))
        row[0][idx] = value
        if origin not in row[1]:
            row[1].append(origin)


def fmt(d, places):
    return '' if d is None else str(d.quantize(Decimal(1).scaleb(-places)))


def main():
    cells = Cells()
    for period, (men, women) in EDGE_ROWS.items():
        for age, m, f in zip((0, 60, 100), men, women):
            cells.put(period, age, 1, m, 'einzelwert')
            cells.put(period, age, 3, f, 'einzelwert')
    for (period, age), vals in EXTRA_ROWS.items():
        for idx, v in enumerate(vals):
            cells.put(period, age, idx, v, 'einzelwert')
    for year in ('2020', '2024', '2026'):
        with open(os.path.join(SRC, 'bmf_vervielfaeltiger_p14_%s.csv' % year), encoding='utf-8') as fh:
            for r in csv.DictReader(fh):
                age = int(r['alter'])
                for idx, col in enumerate(('lebenserwartung_maenner', 'vervielfaeltiger_maenner',
                                           'lebenserwartung_frauen', 'vervielfaeltiger_frauen')):
                    cells.put(year, age, idx, r[col], 'ex_destatis')
    partial = {'2009-01-01': '2009', '2013-01-01': '2013', '2016-01-01': '2016'}
    with open(os.path.join(SRC, 'bmf_vervielfaeltiger_p14_partial_rows.csv'), encoding='utf-8') as fh:
        for r in csv.DictReader(fh):
            period = partial.get(r['gueltig_fuer_stichtage'][:10])
            if period is None:
                continue  # the 2003/2005 rows belong to no period of the selection
            age = int(r['alter'])
            for idx, col, sex in ((0, 'lebenserwartung_maenner', 'm'), (1, 'vervielfaeltiger_maenner', 'm'),
                                  (2, 'lebenserwartung_frauen', 'f'), (3, 'vervielfaeltiger_frauen', 'f')):
                if (period, age, sex) not in SUSPECT:
                    cells.put(period, age, idx, r[col], 'ex_erlass')
    for (period, age), (em, ef) in SINGLE_EX.items():
        for idx, e in ((0, em), (2, ef)):
            if e is not None:
                cells.put(period, age, idx, e, 'ex_einzeln')
                cells.put(period, age, idx + 1, p14_factor(e), 'ex_einzeln')
    # every factor with a life expectancy beside it must be the annuity over that expectancy
    for (period, age), (vals, _) in cells.rows.items():
        for e, v in ((vals[0], vals[1]), (vals[2], vals[3])):
            if e is not None and v is not None and p14_factor(float(e)) != v:
                sys.exit('factor mismatch %s age %d: e=%s V=%s' % (period, age, e, v))

    os.makedirs(OUT, exist_ok=True)
    order = {p[0]: i for i, p in enumerate(PERIODS)}
    with open(os.path.join(OUT, 'p14_perioden.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['periode', 'gueltig_ab', 'sterbetafel', 'quelle'])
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
    with open(os.path.join(SRC, 'bewg_anlage09a_2018.csv'), encoding='utf-8') as src, \
            open(os.path.join(OUT, 'bewg_anlage09a.csv'), 'w', encoding='utf-8') as dst:
        dst.write(src.read())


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
    _copy_same('bewg_anlage23_bewirtschaftungskosten', 'bewg_anlage23_bewirtschaftungskosten.csv')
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
    _check_p148(os.path.join(os.path.dirname(SRC.rstrip('/')), 'bewg-stand-2012-07-02.md'))
    with open(os.path.join(OUT, 'bewg_p148_gebaeudeanteil.csv'), 'w', newline='', encoding='utf-8') as fh:
        w = csv.writer(fh, lineterminator='\n')
        w.writerow(['ab_jahre', 'prozent'])
        w.writerows(P148_GEBAEUDEANTEIL)


if __name__ == '__main__':
    main()
    gen_grundbesitz()
