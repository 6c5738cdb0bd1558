/*
 * Composes the recurring check lines of the results section. The caller supplies the marked-up
 * labels and numbers; each check derives its sign, percentage and colour from the numbers
 * themselves, not from their formatted text. Every function ends by adding one or more lines to
 * the caller's LineWriter.
 */
#include "report/CheckLines.h"

#include "report/ReportTexts.h"

void StressCheckLine(LineWriter& W, const std::string& a, double Sigma, const std::string& b,
                     double F)
{
    W.Add(a + F2(Sigma) + " MPa " + SignText(Sigma, F) + b + F2(F) + " MPa" + PctText(Sigma, F),
          ConditionColor(Sigma, F));
}

void RatioCheckLine(LineWriter& W, const std::string& a, double R)
{
    W.Add(a + F3(R) + SignText(R, 1) + "1", ConditionColor(R, 1));
}

void SumCheckLine(LineWriter& W, const std::string& a, double T1, double T2, double R)
{
    // R is not recomputed from the terms, so the caller must pass the total that belongs to them.
    W.Add(a + F3(T1) + " + " + F3(T2) + " = " + F3(R) + SignText(R, 1) + "1", ConditionColor(R, 1));
}

void SumCheckLine(LineWriter& W, const std::string& a, double T1, double T2, double T3, double R)
{
    W.Add(a + F3(T1) + " + " + F3(T2) + " + " + F3(T3) + " = " + F3(R) + SignText(R, 1) + "1",
          ConditionColor(R, 1));
}

void StressPairLine(LineWriter& W, const std::string& a, double Sigma, const std::string& b,
                    double F)
{
    W.Add(a + F2(Sigma) + b + F2(F) + " MPa");
}

void DeflectionLine(LineWriter& W, bool Renovated, double Code, double U, double Limit)
{
    std::string limit;
    // The limit is printed as the text filled in here, while the sign, percentage and colour use
    // the numeric Limit; both must describe the same limit.
    DeflectionLimitText(Renovated, false, limit, Code, Limit);
    W.Add("u%Dfin%N = " + F2(U) + " mm" + SignText(U, Limit) + " u%Dnet,fin%N = " + limit +
              PctText(U, Limit),
          ConditionColor(U, Limit));
}

void BendingRatioLines(LineWriter& W, double My, double Mz, const TWynikiObliczen& R)
{
    // RatioBending2 belongs to the sum led by y and RatioBending1 to the one led by z. For a
    // single moment the same fields serve as the plain ratio: My = 5, Mz = 0 writes only the y
    // line from RatioBending2.
    if (My != 0 && Mz != 0) {
        W.Add("k%Dm%N = " + F2(R.Km));
        SumCheckLine(W,
                     "%Ss%N%Dm,y,d%N/f%Dm,y,d%N + k%Dm%N·%Ss%N%Dm,z,d%N/f%Dm,z,d%N = ", R.Bending2Y,
                     R.Bending2Z, R.RatioBending2);
        SumCheckLine(W,
                     "k%Dm%N·%Ss%N%Dm,y,d%N/f%Dm,y,d%N + %Ss%N%Dm,z,d%N/f%Dm,z,d%N = ", R.Bending1Y,
                     R.Bending1Z, R.RatioBending1);
        return;
    }
    if (My != 0 || Mz == 0) RatioCheckLine(W, "%Ss%N%Dm,y,d%N/f%Dm,y,d%N = ", R.RatioBending2);
    if (Mz != 0) RatioCheckLine(W, "%Ss%N%Dm,z,d%N/f%Dm,z,d%N = ", R.RatioBending1);
}
