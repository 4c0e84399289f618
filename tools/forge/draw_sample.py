#!/usr/bin/env python3
"""Draws the clue pairs a player judges for the forge's benchmark: every (answer, primary, alternate) of the
bundled collections, numbered as the game numbers them, then a seeded random sample of them.

Usage (from the repository root): tools/forge/draw_sample.py SEED OUT.tsv
The pairs of santai-1.xml puzzles 1-4 are left out: they were looked at while the forge was tuned.
judged-sample.tsv holds the draw of seed 2613 with the editor's judgements (first round), judged-sample-2.tsv
the draw of seed 8849 (second round)."""
import re, random, glob, os, sys
seed=int(sys.argv[1]); out=sys.argv[2]
pairs=[]
for f in sorted(glob.glob('resources/puzzles/*.xml')):
    xml=open(f).read()
    for m in re.finditer(r'<crossword_puzzle number="(\d+)"[^>]*tag="([^"]+)">(.*?)</crossword_puzzle>',xml,re.S):
        tag=m.group(2); body=m.group(3)
        if os.path.basename(f)=='santai-1.xml' and int(m.group(1))<=4: continue
        n=int(re.search(r'size="(\d+)"',body).group(1))
        g=re.search(r'solid="#">([^<]*)<',body).group(1)
        def isopen(r,c): return 0<=r<n and 0<=c<n and g[r*n+c]!='#'
        num={};k=1
        for r in range(n):
            for c in range(n):
                if g[r*n+c]=='#': continue
                if r==0 or c==0 or g[r*n+c-1]=='#' or g[(r-1)*n+c]=='#': num[(r,c)]=k;k+=1
        words={}
        for r in range(n):
            for c in range(n):
                if not isopen(r,c): continue
                for d,(dr,dc) in (('across',(0,1)),('down',(1,0))):
                    if isopen(r-dr,c-dc) or not isopen(r+dr,c+dc): continue
                    w='';rr,cc=r,c
                    while isopen(rr,cc): w+=g[rr*n+cc];rr+=dr;cc+=dc
                    words[(d,num[(r,c)])]=w
        for d in ('across','down'):
            sec=re.search(r'<%s>(.*?)</%s>'%(d,d),body,re.S).group(1)
            for c in re.finditer(r'<clue number="(\d+)"><primary>([^<]*)</primary><alternate>([^<]*)</alternate>',sec):
                pairs.append((os.path.basename(f),tag,c.group(1),d,words[(d,int(c.group(1)))],c.group(2),c.group(3)))
print(len(pairs))
random.seed(seed)
sample=random.sample(pairs,100)
with open(out,'w') as o:
    for p in sample: o.write('\t'.join(p)+'\n')
for i, p in enumerate(sample):
    print(i + 1, p[1], p[4], '|', p[5], '|', p[6])
