// The acquirers of a separate determination: a changed quota of a known acquirer is saved.
#include <gtest/gtest.h>

#include "ERBSNKBBW1.h"
#include "ERBSNKErwerber.h"
#include "db/DbTestSupport.h"

namespace {

class ErwerberAnteil : public TempDbTest {};

TEST_F(ErwerberAnteil, NewAndChangedQuotasReachTheFile) {
    PtOid headOid = 0;
    {
        ERBSNKBBW1 head(&m_Db);
        ERBSNKErwerber arg(&m_Db);
        arg.m_MandantID = 4711;
        arg.m_Name = "Müller";
        arg.m_AnteilZaehler = 1;
        arg.m_AnteilNenner = 3;
        head.UpdateErwerberanteil(&arg);  // new acquirer: 1/3 = 33.333 %
        head.StoreMap(1, 0);
        headOid = head.GetObject()->GetOid();
        m_Db.SetRoot("head", head.GetObject());
        Save();

        arg.m_AnteilZaehler = 1;
        arg.m_AnteilNenner = 2;
        head.UpdateErwerberanteil(&arg);  // same client number: quota becomes 1/2 = 50 %
        Save();  // the head itself is not stored again
    }
    Reopen();
    ERBSNKBBW1 head(dynamic_cast<StFormularDimension*>(m_Db.Get(headOid)), 1);
    ASSERT_EQ(head.m_objSetERBSNKErwerber.GetNum(), 1);
    ERBSNKErwerber* e = nullptr;
    ASSERT_EQ(head.m_objSetERBSNKErwerber.Get(e, 0), 0);
    EXPECT_EQ(e->m_AnteilZaehler, 1);
    EXPECT_EQ(e->m_AnteilNenner, 2);
    EXPECT_DOUBLE_EQ(e->m_AnteilProzent, 50.0);
    head.m_objSetERBSNKErwerber.Unget(e);
}

}  // namespace
